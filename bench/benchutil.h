// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

// The median of the samples.
inline double median(std::vector<double> samples)
{
    const auto middle = samples.begin() + std::ptrdiff_t(samples.size() / 2);
    std::nth_element(samples.begin(), middle, samples.end());
    return *middle;
}

// Microseconds one call of `fn` takes, timed over a batch of `batch` calls.
template <typename Fn> double batchMicros(Fn &fn, int batch)
{
    const auto t0 = std::chrono::steady_clock::now();
    for (int i = 0; i < batch; ++i) {
        fn(i);
    }
    const auto t1 = std::chrono::steady_clock::now();
    return std::chrono::duration<double, std::micro>(t1 - t0).count() / batch;
}

// Median time of one call of `fn`, in microseconds: `rounds` rounds of `batch` calls each.
template <typename Fn> double medianMicros(Fn &&fn, int rounds = 51, int batch = 200)
{
    std::vector<double> samples;
    for (int r = 0; r < rounds; ++r) {
        samples.push_back(batchMicros(fn, batch));
    }
    return median(samples);
}

struct Paired
{
    double a;     // median microseconds of one call of the first
    double b;     // the same of the second
    double ratio; // median of the rounds' own ratios a / b
};

// Two costs measured side by side: each round times a batch of `fa` and then a batch of `fb`, so
// that a slow spell of the machine weighs on both sides of that round's ratio.
template <typename FnA, typename FnB>
Paired pairedMedians(FnA &&fa, FnB &&fb, int batchA, int batchB, int rounds = 51)
{
    std::vector<double> as, bs, ratios;
    for (int r = 0; r < rounds; ++r) {
        as.push_back(batchMicros(fa, batchA));
        bs.push_back(batchMicros(fb, batchB));
        ratios.push_back(as.back() / bs.back());
    }
    return {median(as), median(bs), median(ratios)};
}

// Rows of the one table that `make bench` prints:
// | measure | program | reference | ratio | target | met |

// A time with a target of its own.
inline void report(const char *name, double micros, double targetMicros)
{
    std::printf("| %s | %.3f us | | | < %.0f us | %s |\n", name, micros, targetMicros,
                micros < targetMicros ? "met" : "MISSED");
}

// A time given for reference only.
inline void reportOnly(const char *name, double micros)
{
    std::printf("| %s | %.3f us | | | | |\n", name, micros);
}

// A time against its reference, measured side by side, with a target for the ratio.
inline void reportRatio(const char *name, const Paired &p, double maxRatio)
{
    std::printf("| %s | %.3f us | %.3f us | %.2f x | at most %.0f x | %s |\n", name, p.a, p.b,
                p.ratio, maxRatio, p.ratio <= maxRatio ? "met" : "MISSED");
}
