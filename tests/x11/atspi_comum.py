# SPDX-License-Identifier: MIT
"""What the AT-SPI readers share: the program's accessible application."""
import pyatspi


def application():
    """The running program on the accessibility bus, or None."""
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.name == "casas":
            return app
    return None
