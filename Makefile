# SPDX-License-Identifier: GPL-3.0-or-later
# make run   install what is missing, build, start the program
# make test  install what is missing, build, run every test (also under the sanitizers)
# make busy-test  make test with every core kept busy by other processes
# make bench build and run the benchmarks
# make package build the Debian package build/nivel-deposito_<version>_<arch>.deb
# make translations bring the catalogues in translations/ up to date with the code

.PHONY: all setup build run test busy-test check fuzz tidy sanitize bench package package-check format \
	clean translations

all: build

setup:
	@scripts/setup.sh

build: setup
	@cmake --preset default >/dev/null
	@cmake --build --preset default

run: build
	@scripts/run.sh

# The plain build's tests, a bounded fuzzing run, the static checks, the package judged by
# Debian's tools, then the whole suite again under AddressSanitizer and UBSan.
test: check fuzz tidy package-check sanitize

busy-test:
	@scripts/busy-test.sh test

check: build
	@ctest --preset default -j2

sanitize: setup
	@cmake --preset sanitize >/dev/null
	@cmake --build --preset sanitize
	@LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp:print_suppressions=0 \
		UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
		ctest --preset sanitize -j2 -LE nosanitize

fuzz: setup
	@scripts/fuzz.sh

tidy: build
	@scripts/tidy.sh

package: build
	@rm -f build/nivel-deposito_*.deb
	@cd build && cpack -G DEB >/dev/null
	@ls build/nivel-deposito_*.deb

package-check: package
	@scripts/package-check.sh

bench: build
	@scripts/bench.sh

translations: setup
	@cmake --preset default >/dev/null
	@cmake --build --preset default --target update_translations

format:
	@git ls-files '*.cpp' '*.h' | xargs clang-format -i

clean:
	rm -rf build build-sanitize build-fuzz
