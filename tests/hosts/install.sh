#!/bin/bash
# Installs the build as a user would, and checks what a desktop sees of it: the menu entry and the software centre's
# file pass their validators, the icon is there, and the entry starts the program on the bare PATH of a new login.
#
#   tests/hosts/install.sh BUILD_FOLDER
set -euo pipefail
build=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

fail() {
    echo "$*" >&2
    exit 1
}

# A home folder's name may hold what the entry must quote.
prefix="$scratch/a \$home, 100% mine"
cmake --install "$build" --prefix "$prefix" >/dev/null
share=$prefix/share
entry=$share/applications/org.tansyfold.Tansyfold.desktop
complaints=$(desktop-file-validate "$entry" 2>&1 || true)
[[ -z $complaints ]] || fail "$complaints"
appstreamcli validate-tree --no-net "$prefix"

icon=$(sed -n 's/^Icon=//p' "$entry")
size=$(od -An -tx1 -j16 -N8 "$share/icons/hicolor/48x48/apps/$icon.png" | tr -d ' ')  # the PNG's width and height
[[ $size == 0000003000000030 ]] || fail "the 48x48 icon is not 48 by 48: $size"
grep -q '<svg' "$share/icons/hicolor/scalable/apps/$icon.svg"

# Read as a desktop reads it: first the string's escapes, then the field codes, then the quoting.
words=()
eval "words=($(sed -n 's/^Exec=//p' "$entry" | sed 's/\\\\/\\/g; s/%%/%/g'))"
program=${words[0]}
[[ ${#words[@]} == 1 && $program == "$prefix/bin/tansyfold" && -x $program ]] ||
    fail "Exec does not name the installed program: ${words[*]}"
[[ $(sed -n 's/^TryExec=//p' "$entry") == "$program" ]] || fail "TryExec is not the program of Exec"
version=$(env -i PATH=/usr/bin:/bin "$program" --version)
newest=$(grep -m1 -o '<release version="[^"]*"' "$share/metainfo/org.tansyfold.Tansyfold.metainfo.xml")
[[ $newest == "<release version=\"${version#Tansyfold }\"" ]] || fail "the metainfo's newest release is not $version"

# A package is staged in one place and run from another.
DESTDIR=$scratch/stage cmake --install "$build" --prefix /opt/tansyfold >/dev/null
grep -qx 'Exec="/opt/tansyfold/bin/tansyfold"' \
    "$scratch/stage/opt/tansyfold/share/applications/org.tansyfold.Tansyfold.desktop"
