#!/usr/bin/python3
# SPDX-License-Identifier: MIT
# casas-cli's completions for bash, zsh and fish, each laid out where the package installs it
# and found there by the shell's own search (bash-completion's loader, zsh's fpath, fish's vendor
# folder): each completes an option, the values of --format and the actions, and bash and fish
# offer every option that --help lists; after "lab", the laboratory's options and values, which
# bash and fish offer as "lab --help" lists them.
# Usage: completacao.py path/to/casas-cli packaging/completions
import os
import pty
import re
import select
import shutil
import subprocess
import sys
import tempfile
import time

cli = os.path.realpath(sys.argv[1])
fontes = os.path.realpath(sys.argv[2])
LIMITE = 60  # seconds: generous, for a crowded machine
falhas = []


def falha(mensagem):
    print("FAIL: " + mensagem, file=sys.stderr)
    falhas.append(mensagem)


def opcoes_da_ajuda(*antes):
    ajuda = subprocess.run([cli, *antes, "--help"], capture_output=True, text=True, check=True).stdout
    paragrafo = ajuda.split("\nOptions:\n", 1)[1].split("\n\n", 1)[0]
    opcoes = set()
    for linha in paragrafo.splitlines():
        if linha.startswith("  -"):
            for palavra in re.split(r",? ", linha.strip().split("   ", 1)[0]):
                if palavra.startswith("-"):
                    opcoes.add(palavra)
    return opcoes


with tempfile.TemporaryDirectory() as tmp:
    share = os.path.join(tmp, "usr", "share")
    lugares = {
        "casas-cli.bash": "bash-completion/completions/casas-cli",
        "_casas-cli": "zsh/vendor-completions/_casas-cli",
        "casas-cli.fish": "fish/vendor_completions.d/casas-cli.fish",
    }
    for fonte, lugar in lugares.items():
        os.makedirs(os.path.dirname(os.path.join(share, lugar)), exist_ok=True)
        shutil.copy(os.path.join(fontes, fonte), os.path.join(share, lugar))
    casa = os.path.join(tmp, "home")
    os.makedirs(casa)
    env = {
        "HOME": casa,
        "PATH": os.path.dirname(cli) + ":/usr/bin:/bin",
        "XDG_DATA_DIRS": share + ":/usr/share",
        "XDG_CONFIG_HOME": os.path.join(casa, ".config"),
        "XDG_DATA_HOME": os.path.join(casa, ".local", "share"),
        "TERM": "xterm",
        "LC_ALL": "C.UTF-8",
    }
    opcoes = opcoes_da_ajuda()
    if len(opcoes) < 10:
        falha("too few options read from --help: %s" % sorted(opcoes))
    opcoes_do_lab = opcoes_da_ajuda("lab")
    if len(opcoes_do_lab) < 10:
        falha("too few options read from lab --help: %s" % sorted(opcoes_do_lab))

    # bash: bash-completion loads the file on demand from XDG_DATA_DIRS, as for any command.
    script = r'''
source /usr/share/bash-completion/bash_completion
__load_completion casas-cli || { echo "not loaded"; exit 1; }
completar() {
    COMP_LINE="$1"; COMP_POINT=${#COMP_LINE}
    read -ra COMP_WORDS <<<"$1"; [[ $1 == *" " ]] && COMP_WORDS+=("")
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1)); COMPREPLY=()
    local f=$(complete -p casas-cli | sed -E 's/.*-F ([^ ]+).*/\1/')
    "$f" casas-cli "${COMP_WORDS[-1]}" "${COMP_WORDS[-2]}"
    echo "${COMPREPLY[*]}"
}
completar "casas-cli --vers"
completar "casas-cli --format j"
completar "casas-cli scenario s"
completar "casas-cli -"
completar "casas-cli -- -"
completar "casas-cli --actions run.txt s"
completar "casas-cli --actions=run.txt -- s"
completar "casas-cli l"
completar "casas-cli scenario l"
completar "casas-cli lab --rule v"
completar "casas-cli lab -"
'''
    # A folder with a picture of each kind, another file, and a folder.
    pasta = os.path.join(tmp, "pasta")
    os.makedirs(os.path.join(pasta, "d"))
    for nome in ("a.png", "b.SVG", "c.txt", "run.txt"):
        open(os.path.join(pasta, nome), "w").close()
    r = subprocess.run(["bash", "--norc", "--noprofile", "-c", script], env=env, capture_output=True, text=True,
                       timeout=LIMITE, cwd=pasta)
    saidas = r.stdout.splitlines()
    if r.returncode != 0 or len(saidas) != 11:
        falha("bash: %r %r" % (r.stdout, r.stderr))
    else:
        if saidas[0] != "--version":
            falha("bash completes --vers as %r" % saidas[0])
        if saidas[1].split() != ["json", "jsonl"]:
            falha("bash completes --format j as %r" % saidas[1])
        if saidas[2].split() != ["scenario", "search"]:
            falha("bash completes actions as %r" % saidas[2])
        if set(saidas[3].split()) != opcoes:
            falha("bash offers %s, --help lists %s" % (sorted(saidas[3].split()), sorted(opcoes)))
        if saidas[4]:
            falha("bash offers options after --: %r" % saidas[4])
        if saidas[5] or saidas[6]:
            falha("bash offers actions after --actions FILE: %r" % saidas[5:7])
        if saidas[7] != "lab" or saidas[8]:
            falha("bash offers lab as %r first and %r later" % (saidas[7], saidas[8]))
        if saidas[9] != "vizinhas":
            falha("bash completes lab --rule v as %r" % saidas[9])
        if set(saidas[10].split()) != opcoes_do_lab:
            falha("bash offers %s after lab, lab --help lists %s" % (sorted(saidas[10].split()), sorted(opcoes_do_lab)))
    print("ok: bash")

    # fish: its vendor folder under XDG_DATA_DIRS, loaded when casas-cli is completed.
    def fish(linha):
        r = subprocess.run(["fish", "-c", "complete -C'%s'" % linha], env=env, capture_output=True, text=True,
                           timeout=LIMITE, cwd=pasta)
        return [l.split("\t")[0] for l in r.stdout.splitlines()]

    if fish("casas-cli --vers") != ["--version"]:
        falha("fish completes --vers as %r" % fish("casas-cli --vers"))
    if sorted(fish("casas-cli --format ")) != ["csv", "json", "jsonl", "none", "table"]:
        falha("fish completes --format's values as %r" % fish("casas-cli --format "))
    if sorted(fish("casas-cli s")) != ["scenario", "search"]:
        falha("fish completes actions as %r" % fish("casas-cli s"))
    if fish("casas-cli --actions run.txt s"):
        falha("fish offers actions after --actions FILE: %r" % fish("casas-cli --actions run.txt s"))
    if sorted(fish("casas-cli --plot ")) != ["a.png", "b.SVG", "d/"]:
        falha("fish offers for --plot %r" % fish("casas-cli --plot "))
    oferecidas = set(fish("casas-cli -")) | set(fish("casas-cli --"))
    if not opcoes - {"--"} <= oferecidas:
        falha("fish lacks %s" % sorted(opcoes - {"--"} - oferecidas))
    if fish("casas-cli l") != ["lab"] or fish("casas-cli scenario l"):
        falha("fish offers lab as %r first and %r later" % (fish("casas-cli l"), fish("casas-cli scenario l")))
    if sorted(fish("casas-cli lab --rule ")) != ["ambas", "nenhuma", "repeticao", "vizinhas"]:
        falha("fish completes lab --rule's values as %r" % fish("casas-cli lab --rule "))
    if set(fish("casas-cli lab --")) != opcoes_do_lab:
        falha("fish offers %s after lab, lab --help lists %s" % (sorted(fish("casas-cli lab --")), sorted(opcoes_do_lab)))
    print("ok: fish")

    # zsh: an interactive shell on a pseudo-terminal, the package's folder first in fpath (where
    # Debian's zsh has /usr/share/zsh/vendor-completions), compinit, and a Tab typed.
    mestre, escravo = pty.openpty()
    zsh = subprocess.Popen(["zsh", "-f", "-i"], stdin=escravo, stdout=escravo, stderr=escravo, env=env,
                           start_new_session=True)
    os.close(escravo)
    lido = b""

    def esperar(padrao):
        global lido
        fim = time.monotonic() + LIMITE
        while time.monotonic() < fim:
            if re.search(padrao, lido):
                return True
            prontos, _, _ = select.select([mestre], [], [], 0.1)
            if prontos:
                try:
                    lido += os.read(mestre, 65536)
                except OSError:
                    return False
        return False

    def digitar(texto):
        os.write(mestre, texto.encode())

    digitar("PS1='pronto> '; fpath=(%s $fpath); autoload -Uz compinit; compinit -u -D; echo carregou-$_comps[casas-cli]\n"
            % os.path.join(share, "zsh", "vendor-completions"))
    if not esperar(rb"carregou-_casas-cli"):
        falha("zsh did not load the completion: %r" % lido[-300:])
    lido = b""
    digitar("casas-cli --vers\t")
    if not esperar(rb"--version"):
        falha("zsh does not complete --vers: %r" % lido[-300:])
    digitar("\x15")  # Ctrl+U: the line cleared
    lido = b""
    digitar("casas-cli --format \t")
    if not esperar(rb"jsonl[\s\S]*table|table[\s\S]*jsonl"):
        falha("zsh does not list --format's values: %r" % lido[-300:])
    digitar("\x03")  # Ctrl+C
    lido = b""
    digitar("casas-cli scenario sea\t")
    if not esperar(rb"search"):
        falha("zsh does not complete an action: %r" % lido[-300:])
    digitar("\x15")
    lido = b""
    digitar("casas-cli lab --rule \t")
    if not esperar(rb"nenhuma[\s\S]*vizinhas"):
        falha("zsh does not list lab --rule's values: %r" % lido[-300:])
    digitar("\x03")
    digitar("\x15exit\n")
    try:
        zsh.wait(LIMITE)
    except subprocess.TimeoutExpired:
        zsh.kill()
    os.close(mestre)
    print("ok: zsh")

sys.exit(1 if falhas else 0)
