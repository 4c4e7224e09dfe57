#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""End-to-end cases of the real program, driven as a user does and read as a screen reader does.

Runs inside a private X server and session bus (see run.sh): real mouse and keyboard input through
xdotool, and every figure read through the accessibility bus (AT-SPI) with pyatspi.
usage: e2e.py PROGRAM CASE
"""
import math
import os
import subprocess
import sys
import time

import pyatspi

PROGRAM, CASE = sys.argv[1], sys.argv[2]
ARTIFACTS = os.environ.get("ARTIFACTS", ".")


class Failure(Exception):
    pass


def expect(what, expected, read):
    if expected != read:
        raise Failure(f"{what}: expected {expected!r}, read {read!r}")


def wait_for(what, probe, timeout=10.0):
    end = time.monotonic() + timeout
    while True:
        value = probe()
        if value:
            return value
        if time.monotonic() > end:
            raise Failure(f"timed out waiting for {what}")
        time.sleep(0.05)


def xdotool(*args):
    subprocess.run(["xdotool", *map(str, args)], check=True)


def walk(node):
    yield node
    try:
        children = [node.getChildAtIndex(i) for i in range(node.childCount)]
    except Exception:  # a node that went away while being read
        return
    for child in children:
        if child is not None:
            yield from walk(child)


class App:
    def __init__(self, env=None):
        # Bring the accessibility bus and its registry up first, so that the program finds them
        # when it registers at start.
        wait_for("the accessibility registry",
                 lambda: pyatspi.Registry.getDesktop(0) is not None, 20)
        environment = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        environment.update(env or {})
        self.process = subprocess.Popen([PROGRAM], env=environment)
        self.root = wait_for("the program on the accessibility bus", self._find_app, 20)

    def _find_app(self):
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            if app is not None and app.name == "nivel-deposito":
                for node in walk(app):
                    if node.getRole() == pyatspi.ROLE_SLIDER:
                        return app
        return None

    def find(self, role, name=None, description=None, visible=True):
        for node in walk(self.root):
            if node.getRole() != role:
                continue
            if name is not None and node.name != name:
                continue
            if description is not None and node.description != description:
                continue
            if visible and not node.getState().contains(pyatspi.STATE_SHOWING):
                continue
            return node
        return None

    def get(self, role, name=None, description=None):
        node = wait_for(f"{name or description}", lambda: self.find(role, name, description))
        return node

    # What the window shows.
    def readout(self, quantity):
        return self.get(pyatspi.ROLE_LABEL, description=quantity).name

    def spin_text(self, caption):
        node = self.get(pyatspi.ROLE_TEXT, name=caption)
        return node.queryText().getText(0, -1)

    def gauge(self):
        return int(self.get(pyatspi.ROLE_SLIDER, name="Altura del líquido").queryValue().currentValue)

    def level(self):
        bar = self.get(pyatspi.ROLE_PROGRESS_BAR, name="Nivel del depósito")
        return int(bar.queryValue().currentValue)

    def extents(self, node):
        return node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)

    # What a user does.
    def drag_gauge_to_x(self, x):
        e = self.extents(self.get(pyatspi.ROLE_SLIDER, name="Altura del líquido"))
        y = e.y + e.height // 2
        xdotool("mousemove", e.x + 160, y, "mousedown", 1)
        xdotool("mousemove", e.x + x, y)
        xdotool("mouseup", 1)

    def drag_gauge_to(self, percent):
        # The gauge writes the percentage of its width at x + 2.
        self.drag_gauge_to_x(math.ceil(percent * 321 / 100) - 2)
        wait_for(f"the gauge at {percent} %", lambda: self.gauge() == percent, 5)

    def type_into(self, caption, text):
        e = self.extents(self.get(pyatspi.ROLE_TEXT, name=caption))
        self.focus_main()
        xdotool("mousemove", e.x + 10, e.y + e.height // 2, "click", 1)
        xdotool("key", "ctrl+a")
        if text:
            xdotool("type", "--delay", "20", text)
        else:
            xdotool("key", "Delete")

    def click_spin_up(self, caption):
        # The arrow buttons lie beside the edit box, inside the spin edit that holds both.
        e = self.extents(self.get(pyatspi.ROLE_TEXT, name=caption).parent)
        xdotool("mousemove", e.x + e.width - 9, e.y + 10, "click", 1)

    def main_window(self):
        return self.get(pyatspi.ROLE_FRAME, name="Form1")

    def about_box(self):
        return self.find(pyatspi.ROLE_DIALOG, name="Información") or self.find(
            pyatspi.ROLE_FRAME, name="Información")

    def screenshot(self):
        subprocess.run(["import", "-window", "root", f"{ARTIFACTS}/{CASE}.png"], check=False)

    def focus_window(self, title):
        # Without a window manager nobody moves the keyboard focus: give it to the window.
        wid = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", f"^{title}$"],
                             capture_output=True, text=True).stdout.split()
        if wid:
            xdotool("windowfocus", "--sync", wid[0])

    def focus_main(self):
        self.focus_window("Form1")

    def close_about(self, key):
        self.focus_window("Información")
        xdotool("key", key)
        wait_for("the About box to close", lambda: self.about_box() is None, 5)

    def quit(self):
        self.focus_main()
        xdotool("key", "alt+s")
        try:
            return self.process.wait(10)
        except subprocess.TimeoutExpired:
            self.process.kill()
            raise Failure("Alt+S did not end the program")

    def settle(self, expected_vol):
        wait_for(f"the volume {expected_vol!r}", lambda: self.readout("Volumen") == expected_vol, 5)


def case_start(app):
    expect("vol", "0", app.readout("Volumen"))
    expect("LONGITUD", "LONGITUD", app.readout("Longitud"))
    expect("DIAMETRO", "DIAMETRO", app.readout("Diámetro"))
    expect("ALTURA", "ALTURA", app.readout("Altura"))
    expect("length", "1", app.spin_text("Longitud depósito (en m.)"))
    expect("diameter", "100", app.spin_text("Diámetro interior (en cm)"))
    expect("height", "100", app.spin_text("Altura del agua (en cm)"))
    expect("gauge", 10, app.gauge())
    expect("level bar", 0, app.level())


def describe(node):
    """One line of the accessible tree, as a screen reader reads it."""
    line = f"{node.getRoleName()}: {node.name!r}"
    if node.description:
        line += f" ({node.description})"
    try:
        line += f" value {node.queryValue().currentValue:g}"
    except NotImplementedError:
        pass
    try:
        text = node.queryText()
        if node.getRole() == pyatspi.ROLE_TEXT:
            line += f" text {text.getText(0, -1)!r}"
    except NotImplementedError:
        pass
    return line


def case_tree(app):
    # Every control of the first page is in the accessible tree with its name (and value).
    lines = [describe(node) for node in walk(app.root)]
    with open(f"{ARTIFACTS}/accessible-tree.txt", "w", encoding="utf-8") as out:
        out.write("\n".join(lines) + "\n")
    for wanted in ["slider: 'Altura del líquido' value 10",
                   "progress bar: 'Nivel del depósito' value 0",
                   "text: 'Longitud depósito (en m.)' text '1'",
                   "text: 'Diámetro interior (en cm)' text '100'",
                   "text: 'Altura del agua (en cm)' text '100'",
                   "label: '0' (Volumen)",
                   "push button: 'Salir'",
                   "page tab: 'Nivel depósito'",
                   "page tab: 'Información'"]:
        if not any(line.startswith(wanted) for line in lines):
            raise Failure(f"accessible tree: expected a line {wanted!r}, read:\n" + "\n".join(lines))


def case_pages(app):
    app.drag_gauge_to(63)
    app.settle("882.82 Litros")
    tab = app.get(pyatspi.ROLE_PAGE_TAB, name="Información")
    e = app.extents(tab)
    app.focus_main()
    xdotool("mousemove", e.x + e.width // 2, e.y + e.height // 2, "click", 1)
    wait_for("the second page", lambda: app.find(pyatspi.ROLE_TEXT,
                                                 name="Explicación del depósito") is not None, 5)
    if app.find(pyatspi.ROLE_TEXT, name="Longitud depósito (en m.)") is not None:
        raise Failure("the spin edits still show on the second page")
    xdotool("key", "Right")  # the arrow keys on the tabs wrap around
    wait_for("the first page again", lambda: app.find(pyatspi.ROLE_SLIDER,
                                                      name="Altura del líquido") is not None, 5)
    expect("gauge after switching pages", 63, app.gauge())
    expect("volume after switching pages", "882.82 Litros", app.readout("Volumen"))
    # The Tab key goes from the tabs to the first spin edit.
    xdotool("key", "Tab")
    wait_for("the focus on the length", lambda: app.get(
        pyatspi.ROLE_TEXT, name="Longitud depósito (en m.)").getState().contains(
            pyatspi.STATE_FOCUSED), 5)


def case_dimensions(app):
    app.click_spin_up("Longitud depósito (en m.)")
    app.settle("2094.39 Litros")
    expect("LONGITUD", "2", app.readout("Longitud"))
    app.type_into("Longitud depósito (en m.)", "0")
    app.settle("523.6 Litros")
    app.type_into("Longitud depósito (en m.)", "1")
    app.type_into("Diámetro interior (en cm)", "150")
    app.settle("2560.5 Litros")
    expect("DIAMETRO", "1.5", app.readout("Diámetro"))
    app.type_into("Diámetro interior (en cm)", "")
    app.settle("-47.2 Litros")
    expect("DIAMETRO", "0", app.readout("Diámetro"))


def case_drag(app):
    for percent, altura, spin, vol, level in [(50, "0.5", "50", "654.5 Litros", 4),
                                              (0, "0", "0", " Litros", 0),
                                              (100, "1", "100", "1309 Litros", 7),
                                              (10, "0.1", "10", "55.54 Litros", 1)]:
        app.drag_gauge_to(percent)
        app.settle(vol)
        expect("ALTURA", altura, app.readout("Altura"))
        expect("height spin edit", spin, app.spin_text("Altura del agua (en cm)"))
        expect("level bar", level, app.level())
    app.drag_gauge_to_x(700)
    app.settle("1309 Litros")
    expect("past the right end", 100, app.gauge())
    app.drag_gauge_to_x(-60)
    app.settle(" Litros")
    expect("past the left end", 0, app.gauge())


def case_height(app):
    app.type_into("Diámetro interior (en cm)", "150")
    app.type_into("Altura del agua (en cm)", "77")
    wait_for("the gauge at 51 %", lambda: app.gauge() == 51, 5)
    expect("height spin edit", "77", app.spin_text("Altura del agua (en cm)"))
    expect("ALTURA", "0.77", app.readout("Altura"))
    expect("level bar", 4, app.level())


def case_about(app):
    started = time.monotonic()
    box = wait_for("the About box", app.about_box, 5)
    opened = time.monotonic() - started
    if opened > 3:
        raise Failure(f"the About box took {opened:.1f} s")
    app.screenshot()
    app.close_about("Return")
    time.sleep(1.5)
    if app.about_box() is not None:
        raise Failure("the About box came back")
    del box


def case_locale(app):
    app.drag_gauge_to(50)
    app.settle("654,5 Litros")
    expect("ALTURA", "0,5", app.readout("Altura"))


def case_print(app):
    app.drag_gauge_to(50)
    app.settle("654.5 Litros")

    def preview():
        return app.find(pyatspi.ROLE_DIALOG, name="Tabla de aforo") or app.find(
            pyatspi.ROLE_FRAME, name="Tabla de aforo")
    app.focus_main()
    xdotool("key", "ctrl+p")
    wait_for("the print preview", preview, 10)
    app.screenshot()
    app.focus_window("Tabla de aforo")
    xdotool("key", "Escape")
    wait_for("the print preview to close", lambda: preview() is None, 5)
    expect("volume after the preview", "654.5 Litros", app.readout("Volumen"))
    expect("gauge after the preview", 50, app.gauge())
    expect("length after the preview", "1", app.spin_text("Longitud depósito (en m.)"))


CASES = {
    "start": (case_start, {}),
    "tree": (case_tree, {}),
    "pages": (case_pages, {}),
    "dimensions": (case_dimensions, {}),
    "drag": (case_drag, {}),
    "height": (case_height, {}),
    "about": (case_about, {}),
    "print": (case_print, {}),
    "locale": (case_locale, {"LANG": "es_ES.UTF-8", "LC_ALL": "es_ES.UTF-8"}),
}


def main():
    run, env = CASES[CASE]
    app = App(env)
    try:
        if CASE != "about":
            # The About box opens after a second; close it so that it covers nothing.
            box = wait_for("the About box", app.about_box, 5)
            del box
            app.close_about("Escape")
        run(app)
        app.screenshot()
        status = app.quit()
        expect("exit code after Alt+S", 0, status)
    except Failure as failure:
        app.screenshot()
        app.process.kill()
        print(f"FAIL {CASE}: {failure}")
        return 1
    print(f"{CASE}: 1 passed, 0 failed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
