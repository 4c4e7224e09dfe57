#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""End-to-end cases of the "Tabla de aforo" window, driven as a user does and read as a screen
reader does, its figures compared with the program's own commands run as processes of their own.

Runs inside a private X server and session bus (see tabla.sh).
usage: tabla.py PROGRAM CASE
"""
import os
import shlex
import subprocess
import sys
import tempfile
import time

import pyatspi

# e2e.py takes PROGRAM and CASE from the same command line.
from e2e import (App, Failure, PATIENCE, PROGRAM, CASE, ARTIFACTS, end_with_key, expect, wait_for,
                 window_id, xdotool)

TITLE = "Tabla de aforo"
HEADERS = ["Altura (cm)", "Litros", "Capacidad (%)", "Litros por cm", "Litros hasta lleno"]
# The figures are compared as text: every process reads numbers with the same separators.
LOCALE = {"LANG": "C.UTF-8", "LC_ALL": "C.UTF-8"}


def expect_rows(what, expected, read):
    """Like expect, but a table's difference told by its first row that differs."""
    if expected == read:
        return
    if len(expected) != len(read):
        raise Failure(f"{what}: expected {len(expected)} rows, read {len(read)}")
    r = next(i for i, (a, b) in enumerate(zip(expected, read)) if a != b)
    raise Failure(f"{what}: row {r}: expected {expected[r]!r}, read {read[r]!r}")


def command(*args):
    """What the program prints for one of its commands, run as a process of its own."""
    done = subprocess.run([PROGRAM, *map(str, args)], capture_output=True, text=True,
                          env=dict(os.environ, **LOCALE), timeout=PATIENCE)
    if done.returncode != 0:
        raise Failure(f"{shlex.join([PROGRAM, *map(str, args)])}: status {done.returncode}, "
                      f"{done.stderr.strip()}")
    return done.stdout


def litres(*tank, height):
    """The litres `volumen` prints for the tank at that reading of the dipstick."""
    out = command("volumen", *tank, "-a", height).strip()
    if not out.endswith(" Litros"):
        raise Failure(f"volumen printed {out!r}")
    return float(out.removesuffix(" Litros"))


def shallow(node, depth=0):
    """(node, depth) of every object from node down, but for a table's cells (read those through
    its table interface: walking hundreds of cells at every look-up is slow)."""
    yield node, depth
    if node.getRole() == pyatspi.ROLE_TABLE:
        return
    try:
        children = [node.getChildAtIndex(i) for i in range(node.childCount)]
    except Exception:  # a node that went away while being read
        return
    for child in children:
        if child is not None:
            yield from shallow(child, depth + 1)


def screenshot():
    subprocess.run(["import", "-window", "root", f"{ARTIFACTS}/tabla-{CASE}.png"], check=False)


def geometry(wid):
    """(x, y, width, height) of an X window, as the X server has it."""
    out = subprocess.run(["xdotool", "getwindowgeometry", "--shell", wid], capture_output=True,
                         text=True, check=True).stdout
    values = dict(line.split("=", 1) for line in out.split())
    return tuple(int(values[k]) for k in ("X", "Y", "WIDTH", "HEIGHT"))


class Window:
    """The "Tabla de aforo" frame, read through the accessibility bus, typed into with xdotool."""

    def __init__(self, frame):
        self.frame = frame

    def find(self, role, name=None, test=None, visible=True):
        for node, _ in shallow(self.frame):
            if node.getRole() != role or (name is not None and node.name != name):
                continue
            if visible and not node.getState().contains(pyatspi.STATE_SHOWING):
                continue
            if test is not None and not test(node):
                continue
            return node
        return None

    def get(self, role, name=None, test=None):
        return wait_for(f"{name or role}", lambda: self.find(role, name, test))

    def field(self, name):
        return self.get(pyatspi.ROLE_TEXT, name)

    def text(self, name):
        return self.field(name).queryText().getText(0, -1)

    def labels(self):
        return [n.name for n, _ in shallow(self.frame) if n.getRole() == pyatspi.ROLE_LABEL
                and n.getState().contains(pyatspi.STATE_SHOWING)]

    def heads(self):
        # Qt names a combo box on Linux by its current item; its label is a relation.
        return self.get(pyatspi.ROLE_COMBO_BOX).name

    def enabled(self, name):
        return self.field(name).getState().contains(pyatspi.STATE_SENSITIVE)

    def table(self):
        return self.get(pyatspi.ROLE_TABLE, TITLE).queryTable()

    def headers(self):
        t = self.table()
        return [t.getColumnDescription(c) for c in range(t.nColumns)]

    def row(self, r):
        t = self.table()
        if r < 0:
            r += t.nRows
        return [t.getAccessibleAt(r, c).name for c in range(t.nColumns)]

    def rows(self):
        t = self.table()
        return [[t.getAccessibleAt(r, c).name for c in range(t.nColumns)] for r in range(t.nRows)]

    def row_at(self, height):
        """The row whose reading is that height ("50" finds "50.00"), or None."""
        t = self.table()
        for r in range(t.nRows):
            if float(t.getAccessibleAt(r, 0).name) == float(height):
                return self.row(r)
        return None

    def focus(self):
        # Without a window manager nobody moves the keyboard focus: give it to the window.
        wid = wait_for("the window on the screen", lambda: window_id(TITLE))
        xdotool("windowfocus", "--sync", wid)
        return wid

    def focused(self, node):
        return node.getState().contains(pyatspi.STATE_FOCUSED)

    def type_into(self, mnemonic, name, text):
        """Alt+mnemonic to the field, select what it holds and type over it."""
        self.focus()
        xdotool("key", f"alt+{mnemonic}")
        wait_for(f"the focus in {name!r} after Alt+{mnemonic.upper()}",
                 lambda: self.focused(self.field(name)))
        xdotool("key", "ctrl+a")
        if text:
            xdotool("type", "--delay", "20", "--", text)
        else:
            xdotool("key", "Delete")
        wait_for(f"{name!r} to read {text!r}", lambda: self.text(name) == text)

    def choose_heads(self, key, item):
        """Alt+F to the heads, and the item's first letter."""
        self.focus()
        xdotool("key", "alt+f")
        wait_for("the focus in the heads after Alt+F",
                 lambda: self.focused(self.get(pyatspi.ROLE_COMBO_BOX)))
        xdotool("key", key)
        wait_for(f"the heads {item!r}", lambda: self.heads() == item)


class Program:
    """`nivel-deposito ARGS` with a settings folder of its own."""

    def __init__(self, *args, config):
        wait_for("the accessibility registry",
                 lambda: pyatspi.Registry.getDesktop(0) is not None)
        environment = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                           XDG_CONFIG_HOME=config, **LOCALE)
        self.process = subprocess.Popen([PROGRAM, *args], env=environment)
        STARTED.append(self.process)
        self.window = Window(wait_for("the window on the accessibility bus", self._frame))

    def _frame(self):
        if self.process.poll() is not None:
            raise Failure(f"the program ended with status {self.process.returncode}")
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            try:
                # An instance that ended may linger on the bus a moment: this one, by its process.
                if app is None or app.get_process_id() != self.process.pid:
                    continue
            except Exception:
                continue
            for j in range(app.childCount):
                frame = app.getChildAtIndex(j)
                if (frame is not None and frame.getRole() == pyatspi.ROLE_FRAME
                        and frame.name == TITLE
                        and frame.getState().contains(pyatspi.STATE_SHOWING)
                        and Window(frame).find(pyatspi.ROLE_TABLE, TITLE) is not None):
                    return frame
        return None

    def close(self):
        """Ctrl+W: the window closes, and with it the program, with status 0."""
        self.window.focus()
        try:
            status = end_with_key(self.process, "ctrl+w")
        except subprocess.TimeoutExpired:
            raise Failure("Ctrl+W did not close the window and end the program")
        expect("exit code after Ctrl+W", 0, status)


# Every program a case starts, to end any that a failure leaves running.
STARTED = []
# The case's own temporary folder.
WORK = None

KLOPPER = ["-l", "1.46", "-d", "120", "-f", "klopper", "-i", "2"]


def type_klopper(w):
    w.type_into("l", "Longitud (m)", "1.46")
    w.type_into("d", "Diámetro (cm)", "120")
    w.choose_heads("k", "Klöpper (DIN 28011)")
    w.type_into("i", "Inclinación (%)", "2")


def case_ctrlp(config):
    """Ctrl+P in the simulation opens the table of the simulation's own tank."""
    app = App(dict(XDG_CONFIG_HOME=config, **LOCALE))
    STARTED.append(app.process)
    wait_for("the About box", app.about_box)
    app.close_about("Escape")
    app.type_into("Longitud depósito (en m.)", "3")
    wait_for("the length 3", lambda: app.spin_text("Longitud depósito (en m.)") == "3")
    app.focus_main()
    xdotool("key", "ctrl+p")
    w = Window(wait_for("the frame " + TITLE,
                        lambda: app.find(pyatspi.ROLE_FRAME, name=TITLE)))
    expect("length", "3", w.text("Longitud (m)"))
    expect("diameter", "100", w.text("Diámetro (cm)"))
    expect("heads", "Semiesféricos", w.heads())
    expect("slope", "", w.text("Inclinación (%)"))
    expect("headers", HEADERS, w.headers())
    last = w.row(-1)
    expect("the last row's reading", "100", last[0])
    wanted = litres("-l", 3, "-d", 100, height=100)
    if abs(float(last[1]) - wanted) > 0.005:
        raise Failure(f"litres at 100 cm: the table says {last[1]}, volumen {wanted:.2f}")
    expect("the full tank's percentage", "100.00", last[2])
    screenshot()
    expect("the simulation's length", "3", app.spin_text("Longitud depósito (en m.)"))
    status = app.quit()
    expect("exit code after Alt+S", 0, status)


def case_klopper(config):
    """A tilted Klöpper tank typed in gives the litres `volumen` computes for each reading."""
    p = Program("tabla", config=config)
    w = p.window
    expect("depth for hemispherical heads enabled", False, w.enabled("Profundidad del fondo (cm)"))
    before = w.row(-1)
    type_klopper(w)
    expect("depth for Klöpper heads enabled", False, w.enabled("Profundidad del fondo (cm)"))
    wait_for("the table to follow the tank", lambda: w.row(-1) != before)
    csv = {line.split(",")[0]: line.split(",") for line in command("aforo", *KLOPPER).splitlines()
           if line and line[0].isdigit()}
    last = w.row(-1)[0]
    expect("the last reading, as aforo has it", list(csv)[-1], last)
    for height in ["0", "50", "99", last]:
        row = wait_for(f"the row at {height} cm", lambda: w.row_at(height))
        wanted = litres(*KLOPPER, height=height)
        if abs(float(row[1]) - wanted) > 0.005:
            raise Failure(f"litres at {height} cm: the table says {row[1]}, volumen {wanted:.2f}")
        expect(f"percentage at {height} cm", csv[height][2], row[2])
    screenshot()
    p.close()


def case_refused(config):
    """A negative length is refused beside the field, and the table keeps the last tank."""
    p = Program("tabla", config=config)
    w = p.window
    tip = w.field("Longitud (m)").description
    table = w.rows()
    w.type_into("l", "Longitud (m)", "-2")
    reason = wait_for("the refusal in the field's description",
                      lambda: (d := w.field("Longitud (m)").description) != tip and d)
    if "de 0 en adelante" not in reason:
        raise Failure(f"the refusal {reason!r} does not say what the field takes")
    wait_for("the refusal shown under the field",
             lambda: w.find(pyatspi.ROLE_LABEL, test=lambda n: n.name == reason))
    expect_rows("the table after the refusal", table, w.rows())
    screenshot()
    # Mended, the refusal goes and the table follows again.
    w.type_into("l", "Longitud (m)", "2")
    wait_for("the refusal to go",
             lambda: w.find(pyatspi.ROLE_LABEL, test=lambda n: n.name == reason) is None)
    expect("the description after the mend", tip, w.field("Longitud (m)").description)
    wanted = litres("-l", 2, "-d", 100, height=100)
    wait_for(f"the full tank at {wanted:.2f} litres",
             lambda: abs(float(w.row(-1)[1]) - wanted) <= 0.005)
    p.close()


def case_csv(config):
    """Guardar CSV… writes, byte for byte, what `aforo -o` writes for the same tank."""
    p = Program("tabla", config=config)
    w = p.window
    type_klopper(w)
    w.type_into("s", "Paso (cm)", "2.5")
    wait_for("rows every 2.5 cm", lambda: w.table().nRows > 1 and w.row(1)[0] == "2.50")
    folder = os.path.join(WORK, "csv")
    os.mkdir(folder)
    saved, wanted = f"{folder}/guardada.csv", f"{folder}/orden.csv"
    w.focus()
    xdotool("key", "ctrl+s")
    title = "Guardar la tabla en CSV"
    wid = wait_for("the file dialog", lambda: window_id(title))
    xdotool("windowfocus", "--sync", wid)
    dialog = wait_for("the file dialog on the accessibility bus", lambda: next(
        (n for n, _ in shallow(p.window.frame.parent)
         if n.getRole() == pyatspi.ROLE_DIALOG and n.name == title), None))
    wait_for("the focus in the file name", lambda: any(
        n.getRole() == pyatspi.ROLE_TEXT and n.getState().contains(pyatspi.STATE_FOCUSED)
        for n, _ in shallow(dialog)))
    xdotool("key", "ctrl+a")
    xdotool("type", "--delay", "10", saved)
    xdotool("key", "Return")
    wait_for("the dialog to close", lambda: window_id(title) is None)
    wait_for("the file", lambda: os.path.exists(saved))
    command("aforo", *KLOPPER, "-p", "2.5", "-o", wanted)
    with open(saved, "rb") as a, open(wanted, "rb") as b:
        got, expected = a.read(), b.read()
    if got != expected:
        raise Failure(f"the saved CSV differs from aforo's:\n{got[:400]!r}\n{expected[:400]!r}")
    screenshot()
    p.close()


def clipboard():
    done = subprocess.run(["xclip", "-o", "-selection", "clipboard", "-t", "UTF8_STRING"],
                          capture_output=True, timeout=PATIENCE)
    return done.stdout.decode("utf-8") if done.returncode == 0 else None


def case_copy(config):
    """Ctrl+C in the table puts the whole table on the clipboard, tab-separated."""
    p = Program("tabla", config=config)
    w = p.window
    w.type_into("s", "Paso (cm)", "10")
    wait_for("rows every 10 cm", lambda: w.table().nRows == 11)
    rows = w.rows()
    # A click on a cell puts the focus in the table (where the view's own Ctrl+C copies one cell).
    cell = w.table().getAccessibleAt(3, 1)
    e = cell.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    w.focus()
    xdotool("mousemove", e.x + e.width // 2, e.y + e.height // 2, "click", 1)
    wait_for("the focus in the table",
             lambda: w.focused(w.get(pyatspi.ROLE_TABLE, TITLE)))
    expect("an empty clipboard before the copy", None, clipboard())
    xdotool("key", "ctrl+c")
    text = wait_for("the table on the clipboard", clipboard)
    lines = text.splitlines()
    expect("the clipboard's headers", "\t".join(HEADERS), lines[0])
    expect_rows("the clipboard's rows", ["\t".join(r) for r in rows], lines[1:])
    # The figures are aforo's, every 10 cm.
    csv = [line.split(",") for line in command("aforo", "-l", 1, "-d", 100, "-p", 10).splitlines()
           if line and line[0].isdigit()]
    expect_rows("the clipboard's readings, litres and percentages as aforo's",
                csv, [line.split("\t")[:3] for line in lines[1:]])
    expect("the clipboard's last row", w.row(-1), lines[-1].split("\t"))
    screenshot()
    p.close()


FORM = [("l", "Longitud (m)", "2.5"), ("d", "Diámetro (cm)", "150"),
        ("p", "Profundidad del fondo (cm)", "20"), ("i", "Inclinación (%)", "-1.5"),
        ("m", "Punto de medida (m)", "0.8"), ("s", "Paso (cm)", "5")]


def case_reopen(config):
    """The window opens again with the tank, size and place it had when it closed."""
    p = Program("tabla", config=config)
    w = p.window
    labels = w.labels()
    w.choose_heads("c", "Cónicos")
    expect("depth for conical heads enabled", True, w.enabled("Profundidad del fondo (cm)"))
    for mnemonic, name, text in FORM:
        w.type_into(mnemonic, name, text)
    expect("labels shown (no refusal among them)", labels, w.labels())
    wid = w.focus()
    placed = (37, 29, 870, 590)
    xdotool("windowsize", "--sync", wid, placed[2], placed[3])
    xdotool("windowmove", "--sync", wid, placed[0], placed[1])
    wait_for(f"the window at {placed}", lambda: geometry(wid) == placed)
    frame = w.frame.queryComponent()
    wait_for("the frame's own size to follow",
             lambda: frame.getExtents(pyatspi.DESKTOP_COORDS).width == placed[2])
    shown = w.rows()
    p.close()
    conf = f"{config}/nivel-deposito/tabla-de-aforo.conf"
    if not os.path.exists(conf):
        raise Failure(f"no settings in {conf}")

    again = Program("tabla", config=config)
    w = again.window
    expect("heads after reopening", "Cónicos", w.heads())
    for _, name, text in FORM:
        expect(f"{name!r} after reopening", text, w.text(name))
    expect_rows("the table after reopening", shown, w.rows())
    wid = wait_for("the window on the screen", lambda: window_id(TITLE))
    x, y, width, height = wait_for("the window's geometry", lambda: geometry(wid))
    expect("size after reopening", placed[2:], (width, height))
    if abs(x - placed[0]) > 4 or abs(y - placed[1]) > 4:
        raise Failure(f"the window reopened at {x},{y}, not near {placed[0]},{placed[1]}")
    screenshot()
    again.close()


def walk_heads(w, key, times, item):
    """Alt+F to the heads, then Up or Down that many times, as a user browses the shapes."""
    w.focus()
    xdotool("key", "alt+f")
    wait_for("the focus in the heads after Alt+F",
             lambda: w.focused(w.get(pyatspi.ROLE_COMBO_BOX)))
    for _ in range(times):
        xdotool("key", key)
    wait_for(f"the heads {item!r}", lambda: w.heads() == item)


def case_form(config):
    """The form typed key by key: a depth stays with its heads, a refused field marks what is
    shown as the last accepted tank, and each reason names the bound that was passed."""
    p = Program("tabla", config=config)
    w = p.window
    depth = "Profundidad del fondo (cm)"
    w.type_into("l", "Longitud (m)", "3.05")
    w.type_into("d", "Diámetro (cm)", "190")
    walk_heads(w, "Down", 3, "Cónicos")
    wait_for("a cone's usual depth, a quarter of 190 cm", lambda: w.text(depth) == "47.5")
    walk_heads(w, "Down", 2, "Klöpper (DIN 28011)")
    wait_for("the Klöpper heads' own depth", lambda: w.text(depth) == "36.82")
    expect("depth for Klöpper heads enabled", False, w.enabled(depth))
    w.type_into("d", "Diámetro (cm)", "123.5")
    walk_heads(w, "Up", 3, "Elípticos")
    wait_for("an elliptical head's own quarter of 123.5 cm", lambda: w.text(depth) == "30.875")
    wanted = command("aforo", "-l", "3.05", "-d", "123.5", "-f", "eliptico").splitlines()[-1]
    wait_for(f"the full tank as aforo has it ({wanted})",
             lambda: w.row(-1)[:3] == wanted.split(","))

    note = "El dibujo, la tabla y la curva son los del último depósito válido"
    # "1" is a tank of its own; "1e" and "1e3" are refused, and the 1 m tank stays, said to be
    # the last one accepted.
    w.type_into("l", "Longitud (m)", "1e3")
    wait_for("the note that the table is the last accepted tank's", lambda: w.find(
        pyatspi.ROLE_LABEL, test=lambda n: n.name.startswith(note)))
    shown = command("aforo", "-l", "1", "-d", "123.5", "-f", "eliptico").splitlines()[-1]
    expect("the full tank shown under the note", shown.split(","), w.row(-1)[:3])
    expect("the table's description", True,
           w.get(pyatspi.ROLE_TABLE, TITLE).description.startswith(note))
    screenshot()
    w.type_into("l", "Longitud (m)", "3.05")
    wait_for("the note to go", lambda: w.find(
        pyatspi.ROLE_LABEL, test=lambda n: n.name.startswith(note)) is None)

    for mnemonic, name, typed, says in [
            ("d", "Diámetro (cm)", "1000000000000", "mil billones"),
            ("s", "Paso (cm)", "0.015", "escriba 0.01 o 0.02")]:
        w.type_into(mnemonic, name, typed)
        reason = wait_for(f"the reason for {typed!r}",
                          lambda: w.field(name).description or None)
        if says not in reason or "mayor que 0" in reason:
            raise Failure(f"{name} {typed!r} is refused with {reason!r}, not with {says!r}")
    p.close()


CASES = {
    "form": case_form,
    "ctrlp": case_ctrlp,
    "klopper": case_klopper,
    "refused": case_refused,
    "csv": case_csv,
    "copy": case_copy,
    "reopen": case_reopen,
}


def main():
    global WORK
    started = time.monotonic()
    with tempfile.TemporaryDirectory(prefix="tabla-") as WORK:
        # A settings folder of the case's own: the user's is never read nor written.
        config = os.path.join(WORK, "config")
        os.mkdir(config)
        try:
            CASES[CASE](config)
        except Failure as failure:
            screenshot()
            print(f"FAIL tabla {CASE}: {failure}")
            return 1
        except Exception:
            screenshot()
            raise
        finally:
            # A program this case started and left running ends here.
            for process in STARTED:
                if process.poll() is None:
                    process.kill()
                    process.wait()
    print(f"tabla {CASE}: 1 passed, 0 failed in {time.monotonic() - started:.1f} s")
    return 0

if __name__ == "__main__":
    sys.exit(main())
