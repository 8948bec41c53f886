# SPDX-License-Identifier: MIT
"""Uses the running program the way a screen reader does, through AT-SPI: finds the main
window's button and presses it, reads the results window's table, label and button, presses
"Simulate Annealing" and reads the label again. Exits non-zero on any difference."""
import os
import sys
import time

import pyatspi
from gi.repository import GLib

from atspi_comum import application

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from figuras import figura, tabela  # noqa: E402

PRIMEIRO = str(figura("kTotalDoPrimeiroCenario"))

EXPECTED_HEADER = tabela("kCabecalhoDosResultados")[0][1:]
EXPECTED_ROWS = tabela("kTabelaDoPrimeiroCenario")
failures = []


def check(what, got, want):
    if got != want:
        failures.append(f"{what}: got {got!r}, want {want!r}")
    else:
        print(f"ok: {what}")


def wait_for(find, what, seconds=60):
    deadline = time.time() + seconds
    while time.time() < deadline:
        found = find()
        if found is not None:
            return found
        time.sleep(0.1)
    print(f"FAIL: {what} never appeared", file=sys.stderr)
    sys.exit(1)


def descendant(node, role, name=None):
    return pyatspi.findDescendant(
        node, lambda n: n is not None and n.getRoleName() == role and (name is None or n.name == name))


def press(button):
    action = button.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    action.doAction(names.index("Press") if "Press" in names else 0)


def give_up():
    pyatspi.Registry.stop()
    return False


app = wait_for(application, "the program on the accessibility bus")
main = wait_for(lambda: descendant(app, "frame", "Form1"), "the main window as a frame")
button = wait_for(lambda: descendant(main, "push button", "Solução Inicial"), "the button 'Solução Inicial'")

# While the results window opens, every object an event comes from is asked where it stands among
# its parent's children, as a screen reader asks, until the grid's corner has been asked.
placed = []


def on_any(event):
    try:
        source = event.source
        placed.append((source.getRoleName(), source.name, source.getIndexInParent()))
        if source.name == "CASAS" and source.getRoleName() != "table":
            pyatspi.Registry.stop()
    except Exception:  # an object gone by the time its event is read
        pass


pyatspi.Registry.registerEventListener(on_any, "object:state-changed", "object:property-change:accessible-name")
GLib.timeout_add(0, lambda: press(button) and False)
GLib.timeout_add_seconds(60, give_up)
pyatspi.Registry.start()
pyatspi.Registry.deregisterEventListener(on_any, "object:state-changed", "object:property-change:accessible-name")


dialog = wait_for(lambda: descendant(app, "dialog", "FrmCasas"), "the results window as a dialog")
label = wait_for(lambda: descendant(dialog, "label", PRIMEIRO), f"the label reading {PRIMEIRO}")
table = wait_for(lambda: descendant(dialog, "table"), "the table")
grid = table.queryTable()
check("table size (scrolling cells)", (grid.nRows, grid.nColumns), (499, 4))
check("column headers", [grid.getColumnHeader(c).name for c in range(4)], EXPECTED_HEADER)
rows = [[grid.getRowHeader(r).name] + [grid.getAccessibleAt(r, c).name for c in range(4)] for r in range(6)]
check("house rows", rows, EXPECTED_ROWS)
check("row 7 is empty", [grid.getAccessibleAt(6, c).name for c in range(4)], ["", "", "", ""])
check("the corner cell names the table", table.name, "CASAS")
corner = table.getChildAtIndex(0)
check("the corner is the table's first child, a column header named by its text",
      (corner.getRoleName(), corner.name, corner.getIndexInParent()), ("table column header", "CASAS", 0))
extents = corner.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
check("the corner has its place on screen", extents.width > 0 and extents.height > 0, True)
at = table.queryComponent().getAccessibleAtPoint(extents.x + 2, extents.y + 2, pyatspi.DESKTOP_COORDS)
check("the corner is found at its place", (at.getRoleName(), at.name) if at else None, ("table column header", "CASAS"))
check("the corner's events come from the table's first child",
      sorted({p for p in placed if p[1] == "CASAS" and p[0] != "table"}), [("table column header", "CASAS", 0)])

# What a screen reader says of the total: the modal window and the table carry it in their
# descriptions when the window opens; after a search, the focused button's description changes
# to say it again, and that change is announced (an AT-SPI property-change event).
check("the results window is modal", dialog.getState().contains(pyatspi.STATE_MODAL), True)
check("the window's description gives the total", dialog.description, f"Custo total: {PRIMEIRO}")
check("the table's description gives the total", table.description, f"Custo total: {PRIMEIRO}")

search = wait_for(lambda: descendant(dialog, "push button", "Simulate Annealing"), "the button 'Simulate Annealing'")
announced = []
want = f"Custo total: {PRIMEIRO}, após 1 busca"


def on_description(event):
    try:
        if event.source.getRoleName() == "push button" and event.source.description == want:
            announced.append(event.source.name)
            pyatspi.Registry.stop()
    except Exception:  # an object gone by the time its event is read
        pass


pyatspi.Registry.registerEventListener(on_description, "object:property-change:accessible-description")
GLib.timeout_add(0, lambda: press(search) and False)
GLib.timeout_add_seconds(60, give_up)
pyatspi.Registry.start()
check("after a search the button's new description is announced", announced, ["Simulate Annealing"])
check("label after a search", descendant(dialog, "label").name, PRIMEIRO)

if failures:
    for f in failures:
        print("FAIL:", f, file=sys.stderr)
    sys.exit(1)
