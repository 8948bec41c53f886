#!/usr/bin/python3
# SPDX-License-Identifier: MIT
# casas-cli's progress line, on a real pseudo-terminal: drawn on standard error when it is a
# terminal (with the time left when the number of actions is known), erased at the end, and
# never drawn into a pipe, with --quiet, on a dumb terminal, or over views on the same terminal.
# Usage: progresso_no_terminal.py path/to/casas-cli
import fcntl
import os
import pty
import select
import signal
import struct
import subprocess
import sys
import tempfile
import termios
import time

cli = os.path.realpath(sys.argv[1])
LIMITE = 120  # seconds: generous, for a crowded machine or a sanitizer build
falhas = []


def falha(mensagem):
    print("FAIL: " + mensagem, file=sys.stderr)
    falhas.append(mensagem)


def ambiente(term="xterm"):
    env = {k: v for k, v in os.environ.items() if k != "TERM"}
    if term is not None:
        env["TERM"] = term
    return env


class Terminal:
    """A pseudo-terminal whose output is gathered as it comes."""

    def __init__(self):
        self.mestre, self.escravo = pty.openpty()
        self.lido = b""

    def ler(self, espera=0.1):
        prontos, _, _ = select.select([self.mestre], [], [], espera)
        if prontos:
            try:
                bloco = os.read(self.mestre, 65536)
            except OSError:  # every writer has closed it
                return False
            self.lido += bloco
            return bool(bloco)
        return True

    def esvaziar(self):
        """Reads until every writer has closed the terminal, for a minute or two at most."""
        fim = time.monotonic() + LIMITE
        while self.ler() and time.monotonic() < fim:
            pass

    def fechar_escravo(self):
        if self.escravo is not None:
            os.close(self.escravo)
            self.escravo = None


with tempfile.TemporaryDirectory() as tmp:
    acoes = os.path.join(tmp, "acoes.txt")
    with open(acoes, "w") as f:
        f.write("scenario\n" + "search\n" * 200000)

    # 1. Actions from a pipe, standard error a terminal: the line appears while the actions come
    # (no time left: the count is unknown), and is erased when the run ends.
    t = Terminal()
    with open(os.path.join(tmp, "saida"), "wb") as saida:
        p = subprocess.Popen([cli, "--actions", "-", "--format", "none"], stdin=subprocess.PIPE,
                             stdout=saida, stderr=t.escravo, env=ambiente())
    t.fechar_escravo()
    p.stdin.write(b"scenario\n")
    fim = time.monotonic() + LIMITE
    while b"searches/s" not in t.lido and time.monotonic() < fim and p.poll() is None:
        try:
            p.stdin.write(b"search\n" * 100)
            p.stdin.flush()
        except BrokenPipeError:
            break
        t.ler(0.01)
    p.stdin.close()
    t.esvaziar()
    rc = p.wait(LIMITE)
    if rc != 0:
        falha("a run from a pipe: exit %d" % rc)
    if b"searches/s" not in t.lido:
        falha("no progress line on the terminal: %r" % t.lido[-200:])
    elif b"left" in t.lido or b"done" in t.lido:
        falha("a time left for an unknown count: %r" % t.lido[-200:])
    if not t.lido.endswith(b"\r\x1b[K"):
        falha("the line is not erased at the end: %r" % t.lido[-80:])
    linhas = t.lido.replace(b"\r\x1b[K", b"\n").split(b"\r")
    if any(len(l.decode("utf-8", "replace")) > 80 for l in linhas):
        falha("a progress line wider than 80 columns")
    print("ok: progress from a pipe, erased at the end")

    # 2. A regular file: its size is known, so is how much is done and the time left. The run is
    # stopped once that is seen.
    t = Terminal()
    p = subprocess.Popen([cli, "--actions", acoes, "--format", "none"], stdout=subprocess.DEVNULL,
                         stderr=t.escravo, env=ambiente())
    t.fechar_escravo()
    fim = time.monotonic() + LIMITE
    while b"left" not in t.lido and time.monotonic() < fim and t.ler():
        pass
    p.send_signal(signal.SIGTERM)
    t.esvaziar()
    p.wait(LIMITE)
    if b"% done, " not in t.lido or b" left" not in t.lido:
        falha("no time left for a file of known size: %r" % t.lido[-200:])
    if not t.lido.endswith(b"\r\x1b[K"):
        falha("the line is not erased when a signal ends the run: %r" % t.lido[-80:])
    print("ok: progress through a file, with the time left, erased by a signal")

    # 3. Where no line belongs, all at once: standard error a pipe; --quiet; a dumb terminal; and
    # views on the very terminal the line would be drawn on. Each runs well past the moment a
    # line would appear (2 s, and views written) before it is stopped.
    casos = {
        "a pipe": ([], None, "xterm"),
        "--quiet": (["--quiet"], "pty", "xterm"),
        "-q": (["-q"], "pty", "xterm"),
        "TERM=dumb": ([], "pty", "dumb"),
        "no TERM": ([], "pty", None),
        "views on the terminal": (["--format", "table"], "pty+views", "xterm"),
        "search summaries on standard error": (["--stats", "--format", "none"], "pty", "xterm"),
    }
    corridas = {}
    for nome, (opcoes, onde, term) in casos.items():
        saida = os.path.join(tmp, "saida-" + nome.replace(" ", "_"))
        formato = [] if "--format" in opcoes else ["--format", "jsonl"]
        argumentos = [cli, "--actions", acoes] + formato + opcoes
        t = Terminal() if onde else None
        with open(saida, "wb") as arquivo:
            p = subprocess.Popen(argumentos, stdout=t.escravo if onde == "pty+views" else arquivo,
                                 stderr=t.escravo if t else subprocess.PIPE, env=ambiente(term))
        if t:
            t.fechar_escravo()
        corridas[nome] = (p, t, saida)
    comeco = time.monotonic()
    while time.monotonic() < comeco + LIMITE:
        for p, t, _ in corridas.values():
            if t:
                t.ler(0.01)
        # Views written: to the run's file, or to the terminal itself.
        escritas = all(os.path.getsize(s) > 0 or (t is not None and t.lido)
                       for p, t, s in corridas.values())
        if time.monotonic() > comeco + 4 * 0.5 and escritas:
            break
    for nome, (p, t, _) in corridas.items():
        p.send_signal(signal.SIGTERM)
        erro = p.communicate(timeout=LIMITE)[1] if not t else b""
        if t:
            t.esvaziar()
            p.wait(LIMITE)
            erro = t.lido
        if b"searches/s" in erro:
            falha("a progress line with %s" % nome)
        elif nome == "a pipe" and erro:
            falha("something on standard error in a pipe: %r" % erro[:200])
    print("ok: no line in a pipe, with --quiet or -q, on a dumb terminal, or over views")

    # 4. As wide as the terminal at each line: 20 and 80 columns, and a window narrowed from 80
    # to 20 (SIGWINCH) while the run goes; no line may wrap.
    def colunas(fd, n):
        fcntl.ioctl(fd, termios.TIOCSWINSZ, struct.pack("HHHH", 24, n, 0, 0))

    for antes, depois in ((20, 20), (80, 80), (80, 20)):
        t = Terminal()
        colunas(t.mestre, antes)
        p = subprocess.Popen([cli, "--actions", acoes, "--format", "none"], stdout=subprocess.DEVNULL,
                             stderr=t.escravo, env=ambiente())
        fim = time.monotonic() + LIMITE
        while b"casas-cli:" not in t.lido and time.monotonic() < fim and t.ler():
            pass
        marca = len(t.lido)
        colunas(t.mestre, depois)
        while t.lido.count(b"\r", marca) < 3 and time.monotonic() < fim and t.ler():
            pass
        p.send_signal(signal.SIGTERM)
        t.fechar_escravo()
        t.esvaziar()
        p.wait(LIMITE)
        # Each line drawn after the change (the one drawn as it came may be of either width).
        linhas = [l for l in t.lido[marca:].split(b"\r")[2:] if l.startswith(b"casas-cli:")]
        largas = [l for l in linhas if len(l.replace(b"\x1b[K", b"")) >= depois]
        if not linhas or largas:
            falha("%d then %d columns: lines %r" % (antes, depois, largas or t.lido[-200:]))
    print("ok: lines as wide as the terminal, 20 or 80 columns, and after a window is narrowed")

    # 5. A run whose terminal shows another process group (a job in the background) draws nothing
    # and erases nothing; the same run in the foreground draws. A shell with job control on its
    # own terminal starts each.
    for plano, fundo in (("foreground", False), ("background", True)):
        numero = os.path.join(tmp, "pid-" + plano)
        pid, mestre = pty.fork()
        if pid == 0:
            comando = '"$0" --actions "$1" --format none & echo $! >"$2"; wait' if fundo else \
                'echo $$ >"$2"; exec "$0" --actions "$1" --format none'
            os.execve("/bin/sh", ["sh", "-mc", "exec 2>&1 >/dev/null; " + comando, cli, acoes, numero], ambiente())
        t = Terminal.__new__(Terminal)
        t.mestre, t.escravo, t.lido = mestre, None, b""
        # The foreground's line comes within the limit; the background is watched well past the
        # moment a line would come (half a second of run).
        fim = time.monotonic() + (4 * 0.5 + 2 if fundo else LIMITE)
        while time.monotonic() < fim and b"searches/s" not in t.lido and t.ler():
            pass
        desenhou = b"searches/s" in t.lido
        while not os.path.exists(numero) or not open(numero).read().strip():
            time.sleep(0.01)
        os.kill(int(open(numero).read()), signal.SIGTERM)
        t.esvaziar()
        os.waitpid(pid, 0)
        if desenhou != (not fundo) or (fundo and b"\x1b[K" in t.lido):
            falha("a run in the %s: %r" % (plano, t.lido[-200:]))
    print("ok: a line in the foreground, nothing at all from the background")

    # 6. Never on a terminal that is one of the run's outputs: --trace /dev/tty.
    pid, mestre = pty.fork()
    if pid == 0:
        os.execve(cli, [cli, "--actions", acoes, "--format", "none", "--trace", "/dev/tty"], ambiente())
    t = Terminal.__new__(Terminal)
    t.mestre, t.escravo, t.lido = mestre, None, b""
    fim = time.monotonic() + LIMITE
    while time.monotonic() < fim and t.lido.count(b"\n") < 20000 and t.ler():
        pass
    os.kill(pid, signal.SIGTERM)
    t.esvaziar()
    os.waitpid(pid, 0)
    if b"searches/s" in t.lido:
        falha("a progress line inside the trace on /dev/tty")
    print("ok: no line drawn into a trace on the same terminal")

sys.exit(1 if falhas else 0)
