# SPDX-License-Identifier: MIT
"""The window "Busca" on the X server, beside the results window and the main window.
  covered BUSCA OTHER...  exits 0 when no window named OTHER lies over BUSCA: where their frames
                          meet, BUSCA is the higher in the window manager's stacking order
  text BUSCA TABLE        the height of the text lines at the top of BUSCA's picture against
                          those of TABLE's cells (window names), measured on the screen's pixels:
                          exits 0 when the picture's smallest line is at least the table's tallest
  above BUSCA OTHER       exits 0 when BUSCA is declared transient for OTHER (WM_TRANSIENT_FOR)
                          and stands above it in _NET_CLIENT_LIST_STACKING, met or not
  placed BUSCA RESULTS SCALE WINDOW...  exits 0 when every WINDOW's frame lies inside the screen
                          and BUSCA covers neither the results window's button nor its total
                          (where the stored layout puts them, at the screen's SCALE)
Prints what it measured; exits 1 with the reason when something is wrong."""
import re
import subprocess
import sys

import gi

gi.require_version("Gdk", "3.0")
from gi.repository import Gdk  # noqa: E402


def run(*args):
    return subprocess.run(args, capture_output=True, text=True, check=True).stdout


def window(name):
    ids = run("xdotool", "search", "--onlyvisible", "--name", f"^{name}$").split()
    if not ids:
        sys.exit(f"no window named {name}")
    return int(ids[0])


def client(wid):
    """The client area: x, y, width, height on the screen."""
    out = run("xwininfo", "-id", str(wid))
    get = lambda key: int(re.search(rf"{key}:\s+(-?\d+)", out).group(1))  # noqa: E731
    return get("Absolute upper-left X"), get("Absolute upper-left Y"), get("Width"), get("Height")


def frame(wid):
    """The frame the window manager drew around the client area: x0, y0, x1, y1 (one past)."""
    x, y, w, h = client(wid)
    out = run("xprop", "-id", str(wid), "_NET_FRAME_EXTENTS")
    m = re.search(r"=\s*(\d+),\s*(\d+),\s*(\d+),\s*(\d+)", out)
    left, right, top, bottom = (int(v) for v in m.groups()) if m else (0, 0, 0, 0)
    return x - left, y - top, x + w + right, y + h + bottom


def stacking():
    out = run("xprop", "-root", "_NET_CLIENT_LIST_STACKING")
    return [int(v, 16) for v in re.findall(r"0x[0-9a-fA-F]+", out)]


def covered(busca, others):
    b = window(busca)
    fb, order = frame(b), stacking()
    if b not in order:
        sys.exit(f"{busca} is not in the stacking order")
    for name in others:
        o = window(name)
        fo = frame(o)
        meet = fb[0] < fo[2] and fo[0] < fb[2] and fb[1] < fo[3] and fo[1] < fb[3]
        if meet and order.index(o) > order.index(b):
            sys.exit(f"{name} {fo} lies over {busca} {fb}")
        print(f"ok: {name} {fo} {'meets but lies under' if meet else 'does not meet'} {busca} {fb}")


def above(busca, other):
    b, o = window(busca), window(other)
    out = run("xprop", "-id", str(b), "WM_TRANSIENT_FOR")
    m = re.search(r"window id # (0x[0-9a-fA-F]+)", out)
    if m is None or int(m.group(1), 16) != o:
        sys.exit(f"{busca} is not transient for {other}: {out.strip()}")
    order = stacking()
    if order.index(b) < order.index(o):
        sys.exit(f"{busca} lies under {other} in the stacking order {order}")
    print(f"ok: {busca} is transient for {other} and above it")


# Where the stored layout puts the results window's button ("Simulate Annealing") and its total
# (the label, sized to a four-figure total), in its client area, in the windows' own pixels.
BUTTON = (312, 16, 147, 25)
TOTAL = (184, 408, 32, 15)
TABLE_BOTTOM, LOWEST, MARGIN = 385, 432, 8  # the table's and the total's bottom, the layout's margin


def laid_out(stored, width, height):
    """Where the results window puts a control of the stored layout when its client area (in the
    layout's pixels) is smaller than that layout: left by as much as it must to stay whole, and,
    below the table, up with the bottom edge by as much as the window is short."""
    x, y, w, h = stored
    x = max(MARGIN, min(x, width - MARGIN - w)) if x > MARGIN else x
    if y >= TABLE_BOTTOM:
        y -= max(0, LOWEST + MARGIN - height)
    return x, y, w, h


def placed(busca, results, scale, names):
    out = run("xdpyinfo")
    sw, sh = (int(v) for v in re.search(r"dimensions:\s+(\d+)x(\d+)", out).groups())
    for name in names:
        f = frame(window(name))
        if f[0] < 0 or f[1] < 0 or f[2] > sw or f[3] > sh:
            sys.exit(f"{name} {f} does not lie inside the {sw}x{sh} screen")
        print(f"ok: {name} {f} lies inside the {sw}x{sh} screen")
    fb = frame(window(busca))
    rx, ry, rw, rh = client(window(results))
    for what, stored in (("the button", BUTTON), ("the total", TOTAL)):
        x, y, w, h = laid_out(stored, rw // scale, rh // scale)
        r = (rx + x * scale, ry + y * scale, rx + (x + w) * scale, ry + (y + h) * scale)
        if r[0] < rx or r[1] < ry or r[2] > rx + rw or r[3] > ry + rh:
            sys.exit(f"{what} {r} is cut off by the results window {rx, ry, rx + rw, ry + rh}")
        if fb[0] < r[2] and r[0] < fb[2] and fb[1] < r[3] and r[1] < fb[3]:
            sys.exit(f"{busca} {fb} covers {what} {r}")
        print(f"ok: {busca} {fb} leaves {what} {r} in view")


def lines(x, y, w, h, dark=0.25):
    """The heights of the bands of rows holding dark pixels (text) in a rectangle of the screen;
    a row dark across most of its width is a rule, not text, and ends a band."""
    pixbuf = Gdk.pixbuf_get_from_window(Gdk.get_default_root_window(), x, y, w, h)
    if pixbuf is None:
        sys.exit("could not read the screen")
    data, stride, n = pixbuf.get_pixels(), pixbuf.get_rowstride(), pixbuf.get_n_channels()
    # Only bands with a clear row above and below: a line cut by the rectangle's edge is not
    # measured.
    bands, run_, whole = [], 0, False
    for py in range(h):
        row = data[py * stride: py * stride + w * n]
        count = sum(1 for px in range(w) if sum(row[px * n: px * n + 3]) < dark * 3 * 255)
        if 0 < count < 0.6 * w:
            run_ += 1
            continue
        if run_ and whole:
            bands.append(run_)
        run_, whole = 0, True
    return bands


def text(busca, table):
    bx, by, bw, _ = client(window(busca))
    # The title and the run's summary, above the first panel.
    chart = lines(bx + 10, by + 4, bw - 20, 60)
    tx, ty, _, _ = client(window(table))
    # The table's cells, right of the fixed column, a few rows.
    cells = lines(tx + 80, ty + 70, 500, 120)
    chart, cells = [b for b in chart if b >= 3], [b for b in cells if b >= 3]
    if not chart or not cells:
        sys.exit(f"no text found: picture's lines {chart}, table's {cells}")
    print(f"picture's text lines {chart} px high, the table's {cells}")
    if min(chart) < max(cells):
        sys.exit(f"the picture's text ({min(chart)} px) is smaller than the table's ({max(cells)} px)")


if __name__ == "__main__":
    if sys.argv[1] == "covered":
        covered(sys.argv[2], sys.argv[3:])
    elif sys.argv[1] == "text":
        text(sys.argv[2], sys.argv[3])
    elif sys.argv[1] == "above":
        above(sys.argv[2], sys.argv[3])
    elif sys.argv[1] == "placed":
        placed(sys.argv[2], sys.argv[3], int(sys.argv[4]), sys.argv[5:])
    else:
        sys.exit(__doc__)
