# SPDX-License-Identifier: MIT
"""Walks the running program's accessible tree from its root, as a tool that reads the tree does,
and prints the name of every menu item found in it, one a line. Exits 1 when the program is not
on the accessibility bus."""
import sys

import pyatspi

from atspi_comum import application

app = application()
if app is None:
    sys.exit(1)
for item in pyatspi.findAllDescendants(app, lambda n: n is not None and n.getRoleName() == "menu item"):
    print(item.name)
