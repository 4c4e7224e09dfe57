#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""A blind student's short session, heard through Orca: the words spoken at each step, checked.

Runs inside orca.sh, which gives it a private X server, session bus and speech-dispatcher whose
every utterance lands, one per line, in $ORCA_WORK/speech.txt. Keys go in through xdotool; the
transcript goes to $ARTIFACTS/orca-transcript.txt.
usage: orca_session.py PROGRAM [tabla]
"""
import os
import re
import subprocess
import sys
import time

PROGRAM = sys.argv[1]
TABLE = len(sys.argv) > 2 and sys.argv[2] == "tabla"
WORK = os.environ["ORCA_WORK"]
ARTIFACTS = os.environ.get("ARTIFACTS", ".")
SPEECH = os.path.join(WORK, "speech.txt")
# Words Orca would say in English, and the window's title, which means nothing to a student.
ENGLISH = r"\b(button|spin|selected|text|label|frame|page|slider|percent|notification|Form1)\b"
# What the edit box inside a field used to add to the field's own words.
NOISE = ENGLISH + r"|\b(texto|seleccionado|Selección eliminada)\b"
# The longest a step waits for words it expects: only a session that will never hear them takes
# this long, so it is generous for a machine whose cores are busy with other work.
PATIENCE = 90


class Failure(Exception):
    pass


def spoken():
    with open(SPEECH, encoding="utf-8") as f:
        return [line.rstrip("\n") for line in f if line.strip()]


def wait_for_speech(what, pattern, timeout=PATIENCE):
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        if any(re.search(pattern, line) for line in spoken()):
            return
        time.sleep(0.1)
    raise Failure(f"timed out waiting to hear {what}; heard:\n" + "\n".join(spoken()))


def xdotool(*args):
    subprocess.run(["xdotool", *map(str, args)], check=True)


class Session:
    def __init__(self):
        self.transcript = []

    def hear(self, step, *keys, wanted=(), settle=1.6, limit=PATIENCE):
        """Presses the keys; the words spoken until all the wanted ones have come (or the limit)
        and the speech has then been quiet for settle s."""
        before = len(spoken())
        for key in keys:
            if key.startswith("type:"):
                xdotool("type", "--delay", "120", key[5:])
            else:
                xdotool("key", "--delay", "120", key)
        end = time.monotonic() + limit
        count, quiet_since = before, time.monotonic()
        while time.monotonic() < end:
            lines = spoken()
            if len(lines) != count:
                count, quiet_since = len(lines), time.monotonic()
            heard_all = all(any(w in line for line in lines[before:]) for w in wanted)
            if heard_all and count > before and time.monotonic() - quiet_since > settle:
                break
            time.sleep(0.05)
        words = spoken()[before:]
        self.transcript.append(f"## {step} ({' '.join(keys)})")
        self.transcript.extend(words)
        return words


def said(words):
    return " | ".join(words)


def expect_said(step, words, *wanted):
    for w in wanted:
        if not any(w in line for line in words):
            raise Failure(f"{step}: expected to hear {w!r}, heard: {said(words)}")


def expect_not_said(step, words, pattern):
    for line in words:
        found = re.search(pattern, line)
        if found:
            raise Failure(f"{step}: heard {found.group(0)!r} in {line!r}: {said(words)}")


def expect_volume_once(step, words, figure):
    spoken_volumes = [line for line in words if "Volumen:" in line]
    wanted = f"Volumen: {figure} litros"
    if len(spoken_volumes) != 1 or wanted not in spoken_volumes[0]:
        raise Failure(f"{step}: expected {wanted!r} once, heard: {said(words)}")


def session_steps(session):
    steps = []

    def step(name, keys, *wanted, volume=None, forbid=NOISE):
        waited = list(wanted) + ([f"Volumen: {volume} litros"] if volume else [])
        words = session.hear(name, *keys, wanted=waited)
        expect_said(name, words, *wanted)
        if forbid:
            expect_not_said(name, words, forbid)
        if volume:
            expect_volume_once(name, words, volume)
        steps.append(name)
        return words

    step("Tab to the length", ["Tab"], "Longitud", "botón giratorio", "1")
    step("Up: length 2", ["Up"], "2", volume="2094,39")
    # A burst (2, 1, 2, 1) is spoken once, for the last value.
    step("a burst of Down, Up, Down: length 1", ["Down", "Up", "Down"], "1", volume="1309")
    words = step("Tab to the diameter", ["Tab"], "Diámetro interior (en cm)", "botón giratorio",
                 "100", "Volumen: 1309 litros")
    # Tab selected the whole text: typing replaces it.
    step("type 150", ["type:150"], "150", volume="2560,5")
    step("where am I", ["KP_Enter"], "Volumen: 2560,5 litros")
    # The field's text reviewed and edited by ear, as in any text field.
    step("review: Home", ["Home"], "1", forbid=ENGLISH)
    step("review: Right", ["Right"], "5", forbid=ENGLISH)
    step("review: Shift+End", ["shift+End"], "50", "seleccionado", forbid=ENGLISH)
    step("review: BackSpace", ["BackSpace"], "retroceso", volume="-41,42", forbid=ENGLISH)
    step("review: Ctrl+Z", ["ctrl+z"], "150", volume="2560,5", forbid=ENGLISH)
    step("Tab to the height", ["Tab"], "Altura del agua (en cm)", "100")
    words = step("Up: height 101", ["Up"], "101", "Volumen:", forbid=NOISE + r"|porciento|por ciento")
    if sum("Volumen:" in line for line in words) != 1:
        raise Failure(f"Up: height 101: expected the volume once: {said(words)}")
    step("Tab to Salir", ["Tab"], "Salir", forbid=ENGLISH)
    step("Ctrl+Tab from Salir", ["ctrl+Tab"], "Página Información", forbid=ENGLISH)
    step("Shift+Tab into the page", ["shift+Tab"],
         "Con esta ecuación se calcula.", forbid=ENGLISH)
    step("Shift+Tab to the first memo", ["shift+Tab"],
         "Una cuba cilíndrica está colocada horizontalmente.", forbid=ENGLISH)
    return steps


def table_steps(session):
    """The strapping table's window by ear: its fields, a refusal, the table's cells."""
    steps = []

    def step(name, keys, *wanted, forbid=ENGLISH):
        words = session.hear(name, *keys, wanted=list(wanted))
        expect_said(name, words, *wanted)
        if forbid:
            expect_not_said(name, words, forbid)
        steps.append(name)
        return words

    # Each field's whole text: Qt's own interface made Orca stop one character short.
    step("the first field", ["Tab"], "Diámetro (cm)", "100 seleccionado.")
    step("back to the length", ["shift+Tab"], "Longitud (m)", "1 seleccionado.")
    step("a bad length", ["End", "type:x"], "Debe ser la longitud en metros, de 0 en adelante")
    step("mended", ["BackSpace"], "retroceso")
    step("the heads", ["Tab", "Tab"], "Fondos")
    step("Klöpper", ["Down", "Down", "Down", "Down", "Down"], "Klöpper")
    step("the table", ["Tab", "Tab", "Tab", "Tab"], "Tabla de aforo")
    step("a row down", ["Down"], "51")
    step("the litres", ["Right"], "Litros")
    return steps


def start_table(session):
    app = subprocess.Popen([PROGRAM, "tabla"], env=dict(os.environ, XDG_CONFIG_HOME=WORK))
    wid = None
    end = time.monotonic() + PATIENCE
    while not wid and time.monotonic() < end:
        wid = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^Tabla de aforo$"],
                             capture_output=True, text=True).stdout.split()
        time.sleep(0.1)
    if not wid:
        raise Failure("no window Tabla de aforo")
    xdotool("windowfocus", "--sync", wid[0])
    words = session.hear("the window takes the focus", wanted=["Tabla de aforo"])
    expect_said("the window", words, "Tabla de aforo")
    return app, table_steps(session)


def start_simulation(session):
    app = subprocess.Popen([PROGRAM])
    wait_for_speech("the About box", r"Memoria usada: \d+ %")
    opening = spoken()
    session.transcript += ["## start"] + opening
    expect_said("start", opening, "Memoria física disponible: ", "Memoria usada: ")
    session.hear("close the About box", "Escape")
    wid = subprocess.run(["xdotool", "search", "--name", "^Form1$"], capture_output=True,
                         text=True).stdout.split()
    if not wid:
        raise Failure("no main window")
    # Without a window manager nobody gives the window the focus back.
    xdotool("windowfocus", "--sync", wid[0])
    words = session.hear("the main window takes the focus", wanted=["Nivel depósito"])
    expect_said("the main window", words, "Nivel depósito marco")
    expect_not_said("the main window", words, r"Form1")
    return app, session_steps(session)


def close(app):
    """Closes the program through its own Salir or Cerrar, as Orca activates a control. Not by a
    key: Qt 6.4's accessibility bridge holds each key event until Orca answers, while a shortcut
    closes the program at once, so the modifier pressed first (or the release) is still held when
    the program ends, and the bridge never frees it: LeakSanitizer would blame the program."""
    import pyatspi  # the accessibility bus is up once Orca speaks

    role, name = ((pyatspi.ROLE_MENU_ITEM, "Cerrar") if TABLE
                  else (pyatspi.ROLE_PUSH_BUTTON, "Salir"))

    def find(node):
        if node.getRole() == role and node.name == name:
            return node
        for i in range(node.childCount):
            child = node.getChildAtIndex(i)
            found = child is not None and find(child)
            if found:
                return found
        return None

    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        program = desktop.getChildAtIndex(i)
        if program is not None and program.get_process_id() == app.pid:
            control = find(program)
            if control is None:
                raise Failure(f"no {name} to close the program with")
            control.queryAction().doAction(0)
            return
    raise Failure("the program is not on the accessibility bus")


def main():
    log = open(os.path.join(WORK, "speechd-out.txt"), "w")
    speechd = subprocess.Popen(stdout=log, stderr=log, args=["speech-dispatcher", "-s", "-t", "0", "-C",
                                f"{WORK}/speechd", "-S", f"{WORK}/speechd.sock", "-c",
                                "unix_socket", "-L", WORK])
    orca = subprocess.Popen(["orca", "-u", f"{WORK}/orca",
                             f"--debug-file={WORK}/orca-debug.txt"])
    app = None
    session = Session()
    name = "orca-tabla" if TABLE else "orca"
    try:
        wait_for_speech("Orca start", r"Lector de pantalla activado")
        app, steps = (start_table if TABLE else start_simulation)(session)
        close(app)
        status = app.wait(PATIENCE)
        if status != 0:
            raise Failure("closing did not end the program with 0")
        print(f"{name}: {len(steps) + 2} steps heard as expected")
        return 0
    except Failure as failure:
        print(f"FAIL {name}: {failure}")
        return 1
    finally:
        with open(os.path.join(ARTIFACTS, f"{name}-transcript.txt"), "w", encoding="utf-8") as out:
            out.write("\n".join(session.transcript) + "\n")
        # Ended and reaped: a leftover Orca, even a dead one, keeps the next one from starting.
        for process in (app, orca, speechd):
            if process is not None:
                if process.poll() is None:
                    process.kill()
                process.wait()


if __name__ == "__main__":
    sys.exit(main())
