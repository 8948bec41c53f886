#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Every test of a build tree carries two labels: its room and its kind (tests/CMakeLists.txt
says which). Lists the tests that lack either, or carry a label that is neither, and fails if
there is any. "windows" is both a room and a kind: a test of the windows' room on Qt's offscreen
platform carries it alone. Usage: rotulos.py BUILD-TREE [CTEST]"""
import json
import subprocess
import sys

SALAS = {"model", "session", "cli", "grid", "windows", "plot", "web"}
TIPOS = {"unit", "windows", "display", "slow"}


def rotulos(teste):
    for propriedade in teste.get("properties", []):
        if propriedade["name"] == "LABELS":
            return set(propriedade["value"])
    return set()


def faltas(teste):
    r = rotulos(teste)
    falta = []
    if not r & SALAS:
        falta.append("no room")
    if not r & TIPOS:
        falta.append("no kind")
    if r - SALAS - TIPOS:
        falta.append("unknown " + ", ".join(sorted(r - SALAS - TIPOS)))
    return falta


def main():
    if len(sys.argv) not in (2, 3):
        print(__doc__, file=sys.stderr)
        return 2
    ctest = sys.argv[2] if len(sys.argv) == 3 else "ctest"
    listagem = subprocess.run([ctest, "--test-dir", sys.argv[1], "--show-only=json-v1"],
                              check=True, capture_output=True, text=True).stdout
    testes = json.loads(listagem)["tests"]
    if not testes:
        print(f"no tests in {sys.argv[1]}: is it a configured build tree?", file=sys.stderr)
        return 1
    sem = [(t["name"], faltas(t), sorted(rotulos(t))) for t in testes if faltas(t)]
    for nome, falta, tem in sem:
        print(f"{nome}: {'; '.join(falta)} (labels: {';'.join(tem) or 'none'})")
    if sem:
        print(f"FAIL: {len(sem)} of {len(testes)} tests lack a room or a kind label", file=sys.stderr)
        return 1
    print(f"every one of the {len(testes)} tests carries its room and its kind")
    return 0


if __name__ == "__main__":
    sys.exit(main())
