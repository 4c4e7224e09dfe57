#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""A blind student's short session, heard through Orca: the words spoken at each step, checked.

Runs inside orca.sh, which gives it a private X server, session bus and speech-dispatcher whose
every utterance lands, one per line, in $ORCA_WORK/speech.txt. Keys go in through xdotool; the
transcript goes to $ARTIFACTS/orca-transcript.txt.
usage: orca_session.py PROGRAM [tabla]
"""
import os
import subprocess
import sys

from hearing import (Failure, close, expect_not_said, expect_said, run, said, spoken,
                     wait_for_speech, window_id, xdotool)

PROGRAM = sys.argv[1]
TABLE = len(sys.argv) > 2 and sys.argv[2] == "tabla"
WORK = os.environ["ORCA_WORK"]
# Words Orca would say in English, and the window's title, which means nothing to a student.
ENGLISH = r"\b(button|spin|selected|text|label|frame|page|slider|percent|notification|Form1)\b"
# What the edit box inside a field used to add to the field's own words.
NOISE = ENGLISH + r"|\b(texto|seleccionado|Selección eliminada)\b"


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


# Eight readings of a water fill of a 3.05 m x 190 cm Klöpper tank, as a spreadsheet copies them.
READINGS = ("litros\taltura_cm\n1250\t34,2\n2500\t56,0\n3750\t75,0\n5000\t93,6\n"
            "6250\t111,9\n7500\t131,0\n8750\t152,8\n10000\t188,2\n")


def calibration_steps(session, processes):
    """Calibrar…: the readings pasted from a spreadsheet, the tank found read out, put in the
    form."""
    steps = []

    def step(name, keys, *wanted):
        words = session.hear(name, *keys, wanted=list(wanted))
        expect_said(name, words, *wanted)
        expect_not_said(name, words, ENGLISH)
        steps.append(name)

    clipboard = subprocess.Popen(["xclip", "-selection", "clipboard", "-i"],
                                 stdin=subprocess.PIPE, text=True)
    clipboard.stdin.write(READINGS)
    clipboard.stdin.close()
    processes.append(clipboard)
    step("Calibrar…", ["alt+a", "b"], "Calibrar el depósito", "Medidas")
    step("the readings pasted", ["ctrl+v"], "litros", "188,2")
    step("the dip point known", ["alt+m"], "Punto de medida: 0,5 m")
    step("the tank found", ["alt+u"], "Resultado", "Depósito hallado a partir de 8 lecturas")
    step("its length", ["Down"], "longitud: 3,0")
    step("into the form", ["alt+f"])
    # Without a window manager nobody gives the window the focus back.
    xdotool("windowfocus", "--sync", window_id("Tabla de aforo"))
    step("the length found, in its field", ["alt+l"], "Longitud (m)", "3,052")
    return steps


def start_table(session, processes):
    app = subprocess.Popen([PROGRAM, "tabla"], env=dict(os.environ, XDG_CONFIG_HOME=WORK))
    processes.insert(0, app)
    xdotool("windowfocus", "--sync", window_id("Tabla de aforo"))
    words = session.hear("the window takes the focus", wanted=["Tabla de aforo"])
    expect_said("the window", words, "Tabla de aforo")
    return app, table_steps(session) + calibration_steps(session, processes)


def start_simulation(session, processes):
    app = subprocess.Popen([PROGRAM])
    processes.insert(0, app)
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


def heard(session, processes):
    wait_for_speech("Orca start", r"Lector de pantalla activado")
    app, steps = (start_table if TABLE else start_simulation)(session, processes)
    if TABLE:
        close(app, "ROLE_MENU_ITEM", "Cerrar")
    else:
        close(app, "ROLE_PUSH_BUTTON", "Salir")
    return f"{len(steps) + 2} steps heard as expected"


if __name__ == "__main__":
    sys.exit(run("orca-tabla" if TABLE else "orca", heard))
