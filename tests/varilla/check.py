#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The printed dipstick read back as a printer would print it: the PDF rendered by poppler at
1200 dpi, its words read with pdftotext -bbox, every numbered mark of every strip measured
against the height that `altura` gives for its litres, and no number inside a strip run into by
a line.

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
# Where the strips stand on the page, in millimetres (the layout's, not the figures under test):
# each strip's left edge is where its «tira N de M» begins.
STRIP_WIDTH, STRIP_ZERO = 36.0, 285.0
CHECK_BAR_LEFT, CHECK_BAR_TOP = 104.0, 10.0
# Beside a number's box, from NEAR to RING mm away, a line through it would show.
NEAR, RING = 0.1, 0.6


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


def strips_of(page_words):
    """The strips of a page, from the words under each: (number, count, from cm, to cm, left mm)."""
    found = []
    for i, word in enumerate(page_words):
        if word[0] != "tira":
            continue
        text = " ".join(w[0] for w in page_words[i:i + 9])
        match = re.match(r"tira (\d+) de (\d+), de ([\d.,]+) a ([\d.,]+) cm", text)
        if not match:
            continue  # the notes' "Recorte cada tira..."
        found.append((int(match.group(1)), int(match.group(2)),
                      float(match.group(3).replace(",", ".")),
                      float(match.group(4).replace(",", ".")), word[1]))
    if not found:
        raise Failure("no «tira N de M, de X a Y cm» on a page")
    return found


def crossed_numbers(pdf, page, page_words, strip):
    """The numbers on a strip, and its joins' numbers right of it, that a line runs into: dark
    pixels just left or right of their boxes, where a line through them would pass and nothing
    else stands."""
    _, _, low_cm, high_cm, left = strip
    top = STRIP_ZERO - (high_cm - low_cm) * 10
    right = left + STRIP_WIDTH
    # The strip, the room for its joins and a little round them rendered once.
    left, top = left - 1, top - 2
    width, height, pixels = render(pdf, page, left, top, STRIP_WIDTH + 14, STRIP_ZERO + 4 - top)

    def dark(x_mm, y_mm, w_mm, h_mm):
        cols = range(max(0, round((x_mm - left) / MM_PER_PX)),
                     min(width, round((x_mm + w_mm - left) / MM_PER_PX)))
        rows = range(max(0, round((y_mm - top) / MM_PER_PX)),
                     min(height, round((y_mm + h_mm - top) / MM_PER_PX)))
        return any(pixels[r * width + c] < 128 for r in rows for c in cols)

    crossed = []
    for text, x0, y0, x1, y1 in page_words:
        # Any number on the strip, one run into by its edge too, and the joins' pairs beside it.
        on_strip = (re.fullmatch(r"[\d.,]+", text) and left < x0 and x1 < right
                    and top + 2 < y1 and y0 < STRIP_ZERO)
        by_strip = (re.fullmatch(r"\d+-\d+", text) and right < x0 < right + 6
                    and top + 2 < y1 and y0 < STRIP_ZERO + 2)
        if not (on_strip or by_strip):
            continue
        if dark(x0 - RING, y0, RING - NEAR, y1 - y0) or dark(x1 + NEAR, y0, RING - NEAR, y1 - y0):
            crossed.append(f"{text} at {(y0 + y1) / 2:.1f} mm")
    return crossed


def check_strip(pdf, page, page_words, strip, last, tank):
    """The strip's edges, join, centimetre ticks and numbered marks; how many marks were
    measured against altura, and the closest two marks."""
    number, _, low_cm, high_cm, left = strip
    right = left + STRIP_WIDTH
    length = (high_cm - low_cm) * 10
    top_y = STRIP_ZERO - length
    # The strips overlap by 1 cm, and the join line stands 1 cm below the top edge.
    join_y = None
    if not last:
        top_edge = dark_rows(pdf, page, left + 24.5, 0.5, top_y - 1, 2)[0]
        join = [y for y in dark_rows(pdf, page, right + 0.3, 1.4, top_y - 1, length + 2)
                if y < top_edge + 20]
        if len(join) != 1 or abs(join[0] - top_edge - 10) > 0.05:
            raise Failure(f"strip {number}: join lines {join} against the top edge at "
                          f"{top_edge:.3f} mm")
        join_y = join[0]
    # Every mark 3 mm or more from the next, the edges aside.
    marks = dark_rows(pdf, page, left + 2.5, 1.0, top_y + 0.3, length - 0.6)
    closest = min((b - a for a, b in zip(marks, marks[1:])), default=None)
    # The centimetre scale: a long tick at every whole centimetre, in its place; the top edge
    # crosses the column too, and a tick within 0.3 mm of it is not told apart from it.
    ticks = [y for y in dark_rows(pdf, page, right - 5.5, 0.5, top_y - 0.5, length + 1)
             if abs(y - top_y) > 0.3]
    wanted = sorted(y for y in (STRIP_ZERO - (cm * 10 - low_cm * 10)
                                for cm in range(int(-(-low_cm // 1)), int(high_cm // 1) + 1))
                    if abs(y - top_y) > 0.3)
    if len(ticks) != len(wanted) or any(abs(a - b) > 0.05 for a, b in zip(ticks, wanted)):
        raise Failure(f"strip {number}: centimetre ticks at {ticks[:5]}..., wanted {wanted[:5]}...")
    # Each numbered mark where `altura` puts its litres. A number by an edge stands moved clear
    # of it: its mark is the one where altura says, or the edge itself where the mark lies on it.
    long_marks = dark_rows(pdf, page, left + 7.5, 0.5, top_y + 0.3, length - 0.6)
    numbered = 0
    for text, x0, y0, x1, y1 in page_words:
        if not (left + 9 < x0 < left + 12 and top_y < y0 and y1 < STRIP_ZERO
                and re.fullmatch(r"[\d.,]+", text)):
            continue
        middle = (y0 + y1) / 2
        said = run(PROGRAM, "altura", *tank, "-v", text.replace(",", "."))
        hundredths = re.fullmatch(r"(\d+)[.,](\d\d) cm\n", said)
        expected_mm = (int(hundredths.group(1)) * 100 + int(hundredths.group(2))) / 10
        expected_y = STRIP_ZERO - (expected_mm - low_cm * 10)
        by_edge = min(middle - top_y, STRIP_ZERO - middle) < 3
        if by_edge and min(abs(expected_y - top_y), abs(expected_y - STRIP_ZERO)) < 0.4:
            continue  # on the cut itself: read on the strip it overlaps
        near = [y for y in long_marks
                if abs(y - (expected_y if by_edge else middle)) < (0.5 if by_edge else 1.5)]
        if len(near) != 1:
            raise Failure(f"strip {number}: no single long mark beside «{text}» at "
                          f"{middle:.2f} mm: {near}")
        reading_mm = low_cm * 10 + (STRIP_ZERO - near[0])
        # altura gives the lowest hundredth of a centimetre that holds the litres: the exact
        # height lies up to 0.1 mm below it; the rendering adds a pixel's doubt.
        if not -0.1 - 0.03 <= reading_mm - expected_mm <= 0.03:
            raise Failure(f"the mark of {text} l stands at {reading_mm:.3f} mm, altura says "
                          f"{expected_mm:.1f} mm")
        numbered += 1
    return numbered, closest


def check(name, tank, every=None, most_pages=None):
    pdf = os.path.join(OUT, f"varilla-{name}.pdf")
    args = [PROGRAM, "varilla", *tank, "-o", pdf] + (["--cada", every] if every else [])
    run(*args)
    info = run("pdfinfo", pdf)
    size = re.search(r"Page size:\s+([\d.]+) x ([\d.]+) pts", info)
    if not size or abs(float(size.group(1)) - 595.28) > 0.5 or abs(float(size.group(2)) - 841.89) > 0.5:
        raise Failure(f"{name}: not A4: {size.group(0) if size else info}")
    pages = words(pdf)
    if most_pages is not None and len(pages) > most_pages:
        raise Failure(f"{name}: {len(pages)} pages, at most {most_pages} wanted")
    strips = sorted(((page, strip) for page, page_words in enumerate(pages, 1)
                     for strip in strips_of(page_words)), key=lambda found: found[1][0])
    count = len(strips)
    numbered, closest, crossed = 0, None, []
    for i, (page, strip) in enumerate(strips):
        number, of, low_cm, high_cm, _ = strip
        if (number, of) != (i + 1, count):
            raise Failure(f"{name}: strip {i + 1} says tira {number} de {of}")
        if i + 1 < count and abs(strips[i + 1][1][2] - (high_cm - 1)) > 1e-9:
            raise Failure(f"{name}: strip {number} ends at {high_cm} cm, the next starts at "
                          f"{strips[i + 1][1][2]} cm")
        try:
            marks, near = check_strip(pdf, page, pages[page - 1], strip, i + 1 == count, tank)
        except Failure as failure:
            raise Failure(f"{name}: {failure}") from None
        numbered += marks
        if near is not None:
            closest = near if closest is None else min(closest, near)
        crossed += crossed_numbers(pdf, page, pages[page - 1], strip)
    if crossed:
        raise Failure(f"{name}: numbers a line runs into: {', '.join(crossed[:8])}")
    # 1:1: the check bar measures 10 cm on every page.
    for page in range(1, len(pages) + 1):
        bar = dark_length(pdf, page, CHECK_BAR_TOP + 1, CHECK_BAR_LEFT - 5, 110)
        if abs(bar - 100) > 0.05:
            raise Failure(f"{name}: page {page}: the check bar measures {bar:.3f} mm")
    if numbered < 2:
        raise Failure(f"{name}: {numbered} numbered marks found")
    # The step chosen keeps marks 3 mm apart; one asked for, 1 mm at least.
    least = 3 if every is None else 1
    if closest is None or closest < least - 0.03:
        raise Failure(f"{name}: two marks stand {closest:.3f} mm apart")
    # The stick reads as far as the table does, and says the litres of its last row.
    last_row = run(PROGRAM, "aforo", *tank).strip().splitlines()[-1].split(",")
    last_words = " ".join(w[0] for w in pages[-1])
    if strips[-1][1][3] != float(last_row[0]) or f"{last_row[1]} litros" not in last_words:
        raise Failure(f"{name}: the stick ends at {strips[-1][1][3]} cm, the table at "
                      f"{last_row[0]} cm with {last_row[1]} litros")
    first_page = " ".join(w[0] for w in pages[0])
    holds = run(PROGRAM, "volumen", *tank, "-a", "0").split()[0]
    if float(holds) > 0 and f"ya tiene {holds} litros" not in first_page:
        raise Failure(f"{name}: the first strip does not say the {holds} litres below zero")
    return (f"{name}: {count} strips on {len(pages)} pages, {numbered} numbered marks within "
            f"0.1 mm of altura, marks at least {closest:.2f} mm apart, no number crossed, check "
            f"bar 100 mm on every page")


def main():
    os.makedirs(OUT, exist_ok=True)
    try:
        for name, tank, every, most_pages in [
            ("klopper-2000", ["-l", "1.46", "-d", "120", "-f", "klopper"], None, 2),
            ("klopper-29000", ["-l", "6", "-d", "250", "-f", "klopper"], None, 3),
            # A mark of 2530 l stands 0.06 mm from the join of strips 4 and 5.
            ("flat-on-a-join", ["-l", "2.35", "-d", "123.5", "-f", "plano"], None, None),
            ("tilted-cone", ["-l", "2", "-d", "90", "-f", "conico", "--profundidad", "30",
                             "-i", "3", "--punto", "0.4"], "20", None),
            # Read at its high end: 108 l lie below the stick's zero, and the step has decimals.
            ("liquid-at-zero", ["-l", "5", "-d", "150", "-i", "2", "--punto", "4.9"], "12.5",
             None),
        ]:
            print(check(name, tank, every, most_pages))
    except Failure as failure:
        print(f"FAIL varilla: {failure}")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
