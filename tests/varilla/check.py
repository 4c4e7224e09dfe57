#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The printed dipstick read back as a printer would print it: the PDF rendered by poppler at
1200 dpi, its words read with pdftotext -bbox, and every numbered mark measured against the
height that `altura` gives for its litres.

usage: check.py PROGRAM OUTDIR
"""
import os
import re
import subprocess
import sys
import tempfile

PROGRAM, OUT = sys.argv[1], sys.argv[2]
DPI = 1200
MM_PER_PX = 25.4 / DPI
PT_PER_MM = 72 / 25.4
# Where the strip stands on the page, in millimetres (the layout's, not the figures under test).
STRIP_LEFT, STRIP_WIDTH, STRIP_ZERO = 20.0, 40.0, 282.0
CHECK_BAR_LEFT, CHECK_BAR_TOP = 102.0, 262.0


class Failure(Exception):
    pass


def run(*args):
    done = subprocess.run(list(args), capture_output=True, text=True)
    if done.returncode != 0:
        raise Failure(f"{' '.join(args)}: exit {done.returncode}: {done.stderr.strip()}")
    return done.stdout


def render(pdf, page, x_mm, y_mm, width_mm, height_mm):
    """A rectangle of the page rendered in grey at DPI: (width, height, pixels by rows)."""
    with tempfile.TemporaryDirectory() as folder:
        x, y = round(x_mm / MM_PER_PX), round(y_mm / MM_PER_PX)
        w, h = max(1, round(width_mm / MM_PER_PX)), max(1, round(height_mm / MM_PER_PX))
        run("pdftoppm", "-r", str(DPI), "-gray", "-f", str(page), "-l", str(page), "-x", str(x),
            "-y", str(y), "-W", str(w), "-H", str(h), pdf, f"{folder}/c")
        name = next(f for f in os.listdir(folder) if f.endswith(".pgm"))
        data = open(f"{folder}/{name}", "rb").read()
    # Binary PGM: "P5\nW H\n255\n" then the pixels.
    header = re.match(rb"P5\s+(\d+)\s+(\d+)\s+(\d+)\s", data)
    return int(header.group(1)), int(header.group(2)), data[header.end():]


def dark_rows(pdf, page, x_mm, width_mm, top_mm=0.0, height_mm=297.0):
    """The middles, in mm from the page's top, of the dark runs down a narrow column."""
    width, height, pixels = render(pdf, page, x_mm, top_mm, width_mm, height_mm)
    runs, start, weight, total = [], None, 0.0, 0.0
    for row in range(height):
        darkness = max(255 - pixels[row * width + col] for col in range(width)) / 255
        if darkness > 0.25:
            if start is None:
                start, weight, total = row, 0.0, 0.0
            weight += darkness * (row + 0.5)
            total += darkness
        elif start is not None:
            runs.append(top_mm + weight / total * MM_PER_PX)
            start = None
    if start is not None:
        runs.append(top_mm + weight / total * MM_PER_PX)
    return runs


def dark_length(pdf, page, y_mm, x_mm, width_mm):
    """The length, in mm, of the dark run along a row."""
    _, _, row = render(pdf, page, x_mm, y_mm, width_mm, MM_PER_PX)
    dark = [i for i, v in enumerate(row) if v < 128]
    return (dark[-1] - dark[0] + 1) * MM_PER_PX if dark else 0.0


def words(pdf):
    """Per page, the words with their boxes in mm: (text, left, top, right, bottom)."""
    xml = run("pdftotext", "-bbox", pdf, "-")
    pages = []
    for page in xml.split("<page ")[1:]:
        found = re.findall(r'xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">'
                           r"([^<]*)</word>", page)
        pages.append([(t, float(a) / PT_PER_MM, float(b) / PT_PER_MM, float(c) / PT_PER_MM,
                       float(d) / PT_PER_MM) for a, b, c, d, t in found])
    return pages


def strip_range(page_words):
    text = " ".join(w[0] for w in page_words)
    found = re.search(r"tira (\d+) de (\d+), de ([\d.,]+) a ([\d.,]+) cm", text)
    if not found:
        raise Failure(f"no «tira N de M, de X a Y cm» on a page: {text[:200]}")
    return (int(found.group(1)), int(found.group(2)), float(found.group(3).replace(",", ".")),
            float(found.group(4).replace(",", ".")))


def check(name, tank, every=None):
    pdf = os.path.join(OUT, f"varilla-{name}.pdf")
    args = [PROGRAM, "varilla", *tank, "-o", pdf] + (["--cada", every] if every else [])
    run(*args)
    info = run("pdfinfo", pdf)
    size = re.search(r"Page size:\s+([\d.]+) x ([\d.]+) pts", info)
    if not size or abs(float(size.group(1)) - 595.28) > 0.5 or abs(float(size.group(2)) - 841.89) > 0.5:
        raise Failure(f"{name}: not A4: {size.group(0) if size else info}")
    pages = words(pdf)
    report = [f"{name}: {len(pages)} strips"]
    ranges = [strip_range(p) for p in pages]
    for number, (strip, count, low, high) in enumerate(ranges, 1):
        if (strip, count) != (number, len(pages)):
            raise Failure(f"{name}: page {number} says tira {strip} de {count}")
    numbered, closest = 0, None
    for number, page_words in enumerate(pages, 1):
        _, _, low_cm, high_cm = ranges[number - 1]
        # 1:1: the check bar measures 10 cm.
        bar = dark_length(pdf, number, CHECK_BAR_TOP + 1, CHECK_BAR_LEFT - 5, 110)
        if abs(bar - 100) > 0.05:
            raise Failure(f"{name}: page {number}: the check bar measures {bar:.3f} mm")
        # The strips overlap by 1 cm, and the join line stands 1 cm below the top edge.
        if number < len(pages):
            next_low = ranges[number][2]
            if abs(next_low - (high_cm - 1)) > 1e-9:
                raise Failure(f"{name}: strip {number} ends at {high_cm} cm, the next starts at "
                              f"{next_low} cm")
            top_edge = dark_rows(pdf, number, STRIP_LEFT + 24.5, 0.5)[0]
            join = [y for y in dark_rows(pdf, number, STRIP_LEFT - 3.8, 3.6) if y < top_edge + 20]
            if len(join) != 1 or abs(join[0] - top_edge - 10) > 0.05:
                raise Failure(f"{name}: strip {number}: join lines {join} against the top edge "
                              f"at {top_edge:.3f} mm")
        # Every mark 3 mm or more from the next, the edges and the join line aside.
        marks = dark_rows(pdf, number, STRIP_LEFT + 2.5, 1.0, STRIP_ZERO - (high_cm - low_cm) * 10
                          + 0.3, (high_cm - low_cm) * 10 - 0.6)
        join_y = STRIP_ZERO - (high_cm - 1 - low_cm) * 10 if number < len(pages) else None
        marks = [y for y in marks if join_y is None or abs(y - join_y) > 0.3]
        for a, b in zip(marks, marks[1:]):
            closest = b - a if closest is None else min(closest, b - a)
        # The centimetre scale: a long tick at every whole centimetre, in its place.
        top_y = STRIP_ZERO - (high_cm - low_cm) * 10
        # The top edge and the join line cross the column too; a tick within 0.2 mm of them is
        # one line with them.
        ticks = [y for y in dark_rows(pdf, number, STRIP_LEFT + STRIP_WIDTH - 5.5, 0.5)
                 if abs(y - top_y) > 0.2 and (join_y is None or abs(y - join_y) > 0.2)]
        wanted = sorted(y for y in (STRIP_ZERO - (cm * 10 - low_cm * 10)
                                    for cm in range(int(-(-low_cm // 1)), int(high_cm // 1) + 1))
                        if abs(y - top_y) > 0.2 and (join_y is None or abs(y - join_y) > 0.2))
        if len(ticks) != len(wanted) or any(abs(a - b) > 0.05 for a, b in zip(ticks, wanted)):
            raise Failure(f"{name}: strip {number}: centimetre ticks at {ticks[:5]}..., "
                          f"wanted {wanted[:5]}...")
        # Each numbered mark where `altura` puts its litres.
        long_marks = dark_rows(pdf, number, STRIP_LEFT + 7.5, 0.5,
                               STRIP_ZERO - (high_cm - low_cm) * 10 + 0.3,
                               (high_cm - low_cm) * 10 - 0.6)
        for text, left, top, right, bottom in page_words:
            if not (STRIP_LEFT + 9 < left < STRIP_LEFT + 12 and re.fullmatch(r"[\d.,]+", text)):
                continue
            middle = (top + bottom) / 2
            near = [y for y in long_marks if abs(y - middle) < 1.5
                    and (join_y is None or abs(y - join_y) > 0.3)]
            if len(near) != 1:
                raise Failure(f"{name}: no single long mark beside «{text}» at {middle:.2f} mm: "
                              f"{near}")
            reading_mm = low_cm * 10 + (STRIP_ZERO - near[0])
            said = run(PROGRAM, "altura", *tank, "-v", text.replace(",", "."))
            hundredths = re.fullmatch(r"(\d+)[.,](\d\d) cm\n", said)
            expected_mm = (int(hundredths.group(1)) * 100 + int(hundredths.group(2))) / 10
            # altura gives the lowest hundredth of a centimetre that holds the litres: the exact
            # height lies up to 0.1 mm below it; the rendering adds a pixel's doubt.
            if not -0.1 - 0.03 <= reading_mm - expected_mm <= 0.03:
                raise Failure(f"{name}: the mark of {text} l stands at {reading_mm:.3f} mm, "
                              f"altura says {expected_mm:.1f} mm")
            numbered += 1
    if numbered < 2:
        raise Failure(f"{name}: {numbered} numbered marks found")
    # The step chosen keeps marks 3 mm apart; one asked for, 1 mm at least.
    least = 3 if every is None else 1
    if closest is None or closest < least - 0.03:
        raise Failure(f"{name}: two marks stand {closest:.3f} mm apart")
    first_page = " ".join(w[0] for w in pages[0])
    holds = run(PROGRAM, "volumen", *tank, "-a", "0").split()[0]
    if float(holds) > 0 and f"ya tiene {holds} litros" not in first_page:
        raise Failure(f"{name}: the first strip does not say the {holds} litres below zero")
    report.append(f"{numbered} numbered marks within 0.1 mm of altura, marks at least "
                  f"{closest:.2f} mm apart, check bar 100 mm on every page")
    return " ".join(report)


def main():
    os.makedirs(OUT, exist_ok=True)
    try:
        for name, tank, every in [
            ("klopper-2000", ["-l", "1.46", "-d", "120", "-f", "klopper"], None),
            ("tilted-cone", ["-l", "2", "-d", "90", "-f", "conico", "--profundidad", "30",
                             "-i", "3", "--punto", "0.4"], "20"),
            # Read at its high end: 108 l lie below the stick's zero, and the step has decimals.
            ("liquid-at-zero", ["-l", "5", "-d", "150", "-i", "2", "--punto", "4.9"], "12.5"),
        ]:
            print(check(name, tank, every))
    except Failure as failure:
        print(f"FAIL varilla: {failure}")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
