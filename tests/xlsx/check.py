#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The spreadsheet written by `aforo -o FILE.xlsx` read back by openpyxl, a reader of our own
making neither: its figures are numbers with two decimals and the CSV's values, the window's five
columns, the tank described above them in the user's language, the header row frozen and the
curve a chart of the sheet's own cells.

usage: check.py PROGRAM OUTDIR
"""
import csv
import io
import os
import subprocess
import sys

import openpyxl

PROGRAM, OUT = sys.argv[1], sys.argv[2]
HEADER = ["Altura (cm)", "Litros", "Capacidad (%)", "Litros por cm", "Litros hasta lleno"]
SPANISH = dict(os.environ, LC_ALL="es_ES.UTF-8", LANG="es_ES.UTF-8", LANGUAGE="es",
               QT_QPA_PLATFORM="offscreen")
# The window's own tank, and a tilted one with other heads and a step between centimetres; each
# with lines of its description as a Spanish reader writes them.
TANKS = {
    "capsula": (["-l", "3", "-d", "120", "-p", "5"], ["Longitud: 3 m", "Diámetro: 120 cm"]),
    "inclinado": (["-l", "1.46", "-d", "120", "-f", "klopper", "-i", "2", "-p", "2.5"],
                  ["Longitud: 1,46 m", "Alturas de 2,5 en 2,5 cm"]),
}


class Failure(Exception):
    pass


def expect(condition, message):
    if not condition:
        raise Failure(message)


def aforo(args):
    done = subprocess.run([PROGRAM, "aforo", *args], capture_output=True, text=True, env=SPANISH)
    expect(done.returncode == 0, f"aforo {' '.join(args)}: exit {done.returncode}: {done.stderr}")
    return done.stdout


def header_row(ws):
    for row in ws.iter_rows(max_col=1):
        if row[0].value == HEADER[0]:
            return row[0].row
    raise Failure("no header row")


def check_chart(ws, first, last):
    charts = ws._charts
    expect(len(charts) == 1, f"{len(charts)} charts")
    series = charts[0].series
    expect(len(series) == 1, f"{len(series)} series")
    refs = (series[0].xVal.numRef.f, series[0].yVal.numRef.f)
    for ref, column in zip(refs, "AB"):
        expect(ref.endswith(f"!${column}${first}:${column}${last}"), f"the chart reads {ref}")


def check(name, args, described):
    rows = list(csv.reader(io.StringIO(aforo(args))))[1:]
    path = os.path.join(OUT, f"{name}.xlsx")
    if os.path.exists(path):
        os.remove(path)
    aforo([*args, "-o", path])
    ws = openpyxl.load_workbook(path).worksheets[0]
    top = header_row(ws)
    above = [r[0].value for r in ws.iter_rows(max_row=top - 1, max_col=1)]
    for line in described:
        expect(line in above, f"{line!r} not above the table: {above}")
    expect([c.value for c in ws[top]][:5] == HEADER, f"header {[c.value for c in ws[top]]}")
    expect(ws.freeze_panes == f"A{top + 1}", f"frozen at {ws.freeze_panes}")
    table = list(ws.iter_rows(min_row=top + 1))
    expect(len(table) == len(rows), f"{len(table)} rows, the CSV has {len(rows)}")
    expect(ws.max_column == 5, f"{ws.max_column} columns")
    # What still fits and what is in add up to the capacity on every row, to the cent as shown.
    def cents(value):
        return round(value * 100)

    capacity = cents(table[0][1].value + table[0][4].value)
    for cells, figures in zip(table, rows):
        for cell in cells:
            expect(cell.data_type == "n" and isinstance(cell.value, (int, float)),
                   f"{cell.coordinate} is {cell.data_type} {cell.value!r}")
            expect(cell.number_format == "0.00", f"{cell.coordinate}: {cell.number_format}")
        values = [c.value for c in cells]
        expect(values[:3] == [float(f) for f in figures],
               f"row {cells[0].row}: {values[:3]}, the CSV's {figures}")
        expect(cents(values[4]) + cents(values[1]) == capacity,
               f"{cells[4].coordinate}: {values[4]} to fill above {values[1]} of {capacity / 100}")
    # The litres a centimetre holds, against the slope of the CSV's own litres at mid-height.
    mid = len(rows) // 2
    slope = (float(rows[mid + 1][1]) - float(rows[mid - 1][1])) / (
        float(rows[mid + 1][0]) - float(rows[mid - 1][0]))
    per_cm = table[mid][3].value
    expect(abs(per_cm - slope) <= 0.01 * slope, f"{per_cm} litres per cm, the slope {slope}")
    check_chart(ws, top + 1, top + len(rows))


def main():
    os.makedirs(OUT, exist_ok=True)
    failed = 0
    for name, (args, described) in TANKS.items():
        try:
            check(name, args, described)
            print(f"ok {name}")
        except Failure as failure:
            failed += 1
            print(f"FAIL {name}: {failure}")
    print(f"{len(TANKS) - failed} passed, {failed} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
