# SPDX-License-Identifier: MIT
"""The published figures for Python tests, read from FigurasPublicadas.h."""
import os
import re

_H = os.path.join(os.path.dirname(os.path.abspath(__file__)), "FigurasPublicadas.h")


def figura(nome):
    """The figure's value, as the C++ header gives it."""
    with open(_H, encoding="utf-8") as h:
        for linha in h:
            m = re.match(rf"inline constexpr [a-z:0-9_]* {nome} = (\d+);", linha)
            if m:
                return int(m.group(1))
    raise KeyError(nome)
