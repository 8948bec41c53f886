# SPDX-License-Identifier: MIT
"""What the AT-SPI readers share: the program's accessible application."""
import pyatspi


def application():
    """The running program on the accessibility bus, or None."""
    desktop = pyatspi.Registry.getDesktop(0)
    # The desktop's list of programs is cached from the first look and kept up to date only by
    # events, which a reader that runs no main loop never receives: a program that joins the
    # bus after that first look would never be seen.
    desktop.clear_cache()
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.name == "casas":
            return app
    return None
