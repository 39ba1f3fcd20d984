#!/usr/bin/env bash
# ./play as a stranger meets it, in a copy of the tree whose game, server, packages and CMake are stand-ins.
# Usage: play_test.sh SOURCE_FOLDER
set -uo pipefail
source_folder=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0

tree=$scratch/tree
mkdir -p "$tree/tools" "$scratch/bin" "$scratch/home"
cp "$source_folder/play" "$tree/"
# Anything that installs or builds would leave a trace; the stand-ins say what they were asked.
cat >"$tree/tools/packages.sh" <<'STANDIN'
PLAY_PACKAGES=(g++)
need_packages() { echo "installing"; }
STANDIN
printf '#!/bin/sh\necho "cmake $*"\n' >"$scratch/bin/cmake"
chmod +x "$scratch/bin/cmake"
build_game() {
    mkdir -p "$tree/build"
    printf '#!/bin/sh\necho "game $*"\necho Options:\necho "  --its-own"\n' >"$tree/build/quillmere"
    printf '#!/bin/sh\necho "$*" >"$0.heard"\necho listening on http://127.0.0.1:1/\nexec sleep 30\n' \
        >"$tree/build/quillmere-server"
    chmod +x "$tree/build/quillmere" "$tree/build/quillmere-server"
}

# check NAME EXPECTED_STATUS WANTED UNWANTED -- ARGUMENTS: runs ./play with the arguments; WANTED must be in
# what it printed (both streams), UNWANTED must not. Either may be empty.
check() {
    local name=$1 status=$2 wanted=$3 unwanted=$4
    shift 5
    local printed code
    printed=$(cd "$tree" && HOME=$scratch/home PATH=$scratch/bin:$PATH ./play "$@" 2>&1)
    code=$?
    if ((code != status)) || [[ $printed != *"$wanted"* ]] || [[ -n $unwanted && $printed == *"$unwanted"* ]]; then
        printf 'FAILED: %s (status %d, wanted %d)\n%s\n\n' "$name" "$code" "$status" "$printed"
        ((++failures))
    fi
}

data=$scratch/home/.local/share/quillmere
check "help before any build" 0 "Your save: $data/save.db" installing -- --help
check "help names no game options before a build" 0 "once it is built" "--its-own" -- -h
XDG_DATA_HOME=$scratch/xdg check "help with an XDG data folder" 0 "$scratch/xdg/quillmere/save.db" "" -- --help
XDG_DATA_HOME=reldata check "a relative XDG data folder is ignored" 0 "Your save: $data/save.db" "" -- --help
check "help with a data folder" 0 "Your save: /elsewhere/save.db" "" -- --data-dir /elsewhere --help

build_game
check "help then the game's options" 0 "$(printf 'server):\n  --its-own')" installing -- --help
check "the version of a built game" 0 "game --version" installing -- --version
check "a shared server starts no local one" 0 "game --server http://x/" listening -- --server http://x/
check "a data folder that is a file" 1 "Cannot use the data folder /dev/null: it is not a folder" game -- \
    --data-dir /dev/null
check "a data folder that cannot be made" 1 "Cannot write in the data folder /dev/null/x: Not a directory" \
    game -- --data-dir=/dev/null/x
[[ ! -e $tree/build/quillmere-server.heard ]] || { echo "FAILED: a server was started"; ((++failures)); }
XDG_DATA_HOME=reldata check "the game plays on its own server" 0 "game --server http://127.0.0.1:1/" "" --
if [[ $(cat "$tree/build/quillmere-server.heard") != *"--db $data/server.db" || -e $tree/reldata ]]; then
    echo "FAILED: the server's database is not beside the save"
    ((++failures))
fi

((failures == 0))
