#!/bin/bash
# SPDX-License-Identifier: MIT
# Runs a native program and its web build (under node) with the same arguments and asks for the
# same bytes on standard output. Usage: mesmos_bits.sh NATIVE "NODE COMMAND" PROGRAM.js [ARG...]
set -euo pipefail
nativo=$1 node=$2 web=$3
shift 3
if [ ! -x "$nativo" ]; then
    echo "SKIP: $nativo is not built (cmake --preset default && cmake --build --preset default)"
    exit 77
fi
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
"$nativo" "$@" >"$dir/nativo"
# shellcheck disable=SC2086 # the node command is a command and its options
$node "$web" "$@" >"$dir/web"
if ! cmp "$dir/nativo" "$dir/web"; then
    diff "$dir/nativo" "$dir/web" | head -20
    exit 1
fi
echo "same $(wc -l <"$dir/nativo") lines, $(wc -c <"$dir/nativo") bytes"
