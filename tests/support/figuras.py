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


def tabela(nome):
    """A table of texts, as the C++ header gives it: its rows, each a list of its cells."""
    with open(_H, encoding="utf-8") as h:
        texto = h.read()
    inicio = re.search(rf"^inline constexpr .* {nome}\{{\{{$", texto, re.M)
    if not inicio:
        raise KeyError(nome)
    corpo = texto[inicio.end():texto.index("}};", inicio.end())]
    linhas = [re.findall(r'"([^"]*)"', linha) for linha in re.findall(r"^ *\{(.*)\},$", corpo, re.M)]
    if not linhas:
        raise KeyError(nome)
    return linhas
