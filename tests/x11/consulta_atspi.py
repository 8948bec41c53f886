# SPDX-License-Identifier: MIT
"""Answers one question about the running program through AT-SPI, as a screen reader would ask
it, and prints the answer on one line:
  focus   the role and name of the widget that holds the keyboard focus
          ("push button: Simulate Annealing", "table: CASAS")
  label   the text of the results window's label
  column0 where the table's fixed column and its first cell lie on the screen, in pixels:
          "<the table's top> <the fixed column's right edge> <the first cell's left edge>"
Exits 1 when the program or the answer is not there."""
import sys

import pyatspi

from atspi_comum import application


def find(node, predicate):
    return pyatspi.findDescendant(node, lambda n: n is not None and predicate(n))


app = application()
if app is None:
    sys.exit(1)
question = sys.argv[1]
if question == "focus":
    # Qt marks a table's current cell focused whether or not the table has the focus: the
    # widget that holds it is the focused object that is not a cell.
    found = find(app, lambda n: n.getRoleName() != "table cell" and n.getState().contains(pyatspi.STATE_FOCUSED))
    if found is None:
        sys.exit(1)
    print(f"{found.getRoleName()}: {found.name}")
elif question == "label":
    dialog = find(app, lambda n: n.getRoleName() == "dialog" and n.name == "FrmCasas")
    label = dialog and find(dialog, lambda n: n.getRoleName() == "label")
    if label is None:
        sys.exit(1)
    print(label.name)
elif question == "column0":
    table = find(app, lambda n: n.getRoleName() == "table")
    if table is None:
        sys.exit(1)
    grid = table.queryTable()
    desktop = pyatspi.DESKTOP_COORDS
    header = grid.getRowHeader(0).queryComponent().getExtents(desktop)
    cell = grid.getAccessibleAt(0, 0).queryComponent().getExtents(desktop)
    top = table.queryComponent().getExtents(desktop).y
    print(f"{top} {header.x + header.width} {cell.x}")
else:
    sys.exit(2)
