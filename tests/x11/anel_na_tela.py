# SPDX-License-Identifier: MIT
"""Screenshots of a push button on the X server, measured on their pixels.
  grab X Y W H FILE   saves the screen's pixels in that rectangle (root coordinates)
  same FILE1 FILE2    exits 0 when the two grabs hold the same pixels
  compare FOCUSED UNFOCUSED MARGIN
                      the button, inside MARGIN pixels of surroundings, focused and not: every
                      pixel of its caption (what differs from the button's face inside it) is the
                      same in both, and the focus changed pixels on all four sides, standing out
                      at 3:1 or more from what lies just inside and just outside them.
Prints what it measured; exits 1 with the reason when something is wrong."""
import json
import sys

import gi

gi.require_version("Gdk", "3.0")
from gi.repository import Gdk  # noqa: E402


def luminance(rgb):
    def channel(c):
        v = c / 255.0
        return v / 12.92 if v <= 0.03928 else ((v + 0.055) / 1.055) ** 2.4
    r, g, b = rgb
    return 0.2126 * channel(r) + 0.7152 * channel(g) + 0.0722 * channel(b)


def contrast(a, b):
    la, lb = luminance(a), luminance(b)
    return (max(la, lb) + 0.05) / (min(la, lb) + 0.05)


def grab(x, y, w, h, path):
    pixbuf = Gdk.pixbuf_get_from_window(Gdk.get_default_root_window(), x, y, w, h)
    if pixbuf is None:
        sys.exit("could not read the screen")
    data, stride, n = pixbuf.get_pixels(), pixbuf.get_rowstride(), pixbuf.get_n_channels()
    rows = [[list(data[py * stride + px * n: py * stride + px * n + 3]) for px in range(w)] for py in range(h)]
    with open(path, "w", encoding="utf-8") as f:
        json.dump(rows, f)


def load(path):
    with open(path, encoding="utf-8") as f:
        return [[tuple(p) for p in row] for row in json.load(f)]


def side(focused, unfocused, start, step, name, reach):
    (x, y), (dx, dy) = start, step
    ring = []
    for _ in range(reach):
        if contrast(focused[y][x], unfocused[y][x]) >= 1.5:
            ring.append((x, y))
        x, y = x + dx, y + dy
    if not ring:
        return [f"no ring on the {name} side"]
    wrong = []
    (fx, fy), (lx, ly) = ring[0], ring[-1]
    for nx, ny in ((fx - dx, fy - dy), (lx + dx, ly + dy)):
        best = max(contrast(focused[ry][rx], focused[ny][nx]) for rx, ry in ring)
        if best < 3.0:
            wrong.append(f"on the {name} side the ring is {best:.2f}:1 against {focused[ny][nx]}")
    return wrong


def compare(focused_path, unfocused_path, margin):
    focused, unfocused = load(focused_path), load(unfocused_path)
    h, w = len(focused), len(focused[0])
    # The button's face: the commonest colour inside it.
    inside = [unfocused[y][x] for y in range(margin + 3, h - margin - 3) for x in range(margin + 3, w - margin - 3)]
    face = max(set(inside), key=inside.count)
    # The caption: what stands out from the face in the button's middle rows, away from its frame.
    glyphs = [(x, y) for y in range(margin + 5, h - margin - 5) for x in range(margin + 2, w - margin - 2)
              if contrast(unfocused[y][x], face) >= 1.5]
    covered = [(x, y) for x, y in glyphs if contrast(unfocused[y][x], focused[y][x]) >= 1.2]
    wrong = []
    if len(glyphs) < 20:
        wrong.append(f"only {len(glyphs)} caption pixels found")
    if covered:
        wrong.append(f"the focus changes {len(covered)} of the {len(glyphs)} caption pixels, "
                     f"first at {covered[0][0] - margin},{covered[0][1] - margin}")
    reach = margin + 8
    mx, my = w // 2, h // 2
    wrong += side(focused, unfocused, (0, my), (1, 0), "left", reach)
    wrong += side(focused, unfocused, (w - 1, my), (-1, 0), "right", reach)
    wrong += side(focused, unfocused, (mx, 0), (0, 1), "top", reach)
    wrong += side(focused, unfocused, (mx, h - 1), (0, -1), "bottom", reach)
    print(f"caption pixels: {len(glyphs)}, changed by the focus: {len(covered)}")
    if wrong:
        print("; ".join(wrong), file=sys.stderr)
        sys.exit(1)


command = sys.argv[1]
if command == "grab":
    grab(*map(int, sys.argv[2:6]), sys.argv[6])
elif command == "same":
    sys.exit(0 if load(sys.argv[2]) == load(sys.argv[3]) else 1)
elif command == "compare":
    compare(sys.argv[2], sys.argv[3], int(sys.argv[4]))
else:
    sys.exit(2)
