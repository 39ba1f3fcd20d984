#!/usr/bin/env bash
# ./play as a stranger meets it, in a copy of the tree whose game, server, packages and CMake are stand-ins.
# Usage: play_test.sh SOURCE_FOLDER
set -uo pipefail
source_folder=$1
scratch=$(mktemp -d)
trap 'chmod -R u+rwX "$scratch"; rm -rf "$scratch"' EXIT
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
    # The server makes its database as it starts.
    cat >"$tree/build/quillmere-server" <<'STANDIN'
#!/bin/sh
echo "$*" >"$0.heard"
while [ $# -gt 1 ]; do [ "$1" = --db ] && : >"$2"; shift; done
echo listening on http://127.0.0.1:1/
exec sleep 30
STANDIN
    chmod +x "$tree/build/quillmere" "$tree/build/quillmere-server"
}

# check NAME EXPECTED_STATUS WANTED UNWANTED -- ARGUMENTS: runs ./play with the arguments, as the player in
# $player; WANTED must be in what it printed (both streams), none of the words of UNWANTED. Either may be empty.
player=()
check() {
    local name=$1 status=$2 wanted=$3 unwanted=$4 word
    shift 5
    local printed code
    printed=$(cd "$tree" && HOME=$scratch/home PATH=$scratch/bin:$PATH "${player[@]}" ./play "$@" 2>&1)
    code=$?
    for word in $unwanted; do [[ $printed == *"$word"* ]] && unwanted=! && break; done
    if ((code != status)) || [[ $printed != *"$wanted"* || $unwanted == ! ]]; then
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

# Nothing is installed or built for a data folder that the game could not use.
built="installing cmake game listening"
check "a data folder that is a file, before the first build" 1 \
    "Cannot use the data folder /dev/null: it is not a folder" "$built" -- --data-dir /dev/null
check "a data folder that cannot be made, before the first build" 1 \
    "Cannot write in the data folder /dev/null/x: Not a directory" "$built" -- --data-dir=/dev/null/x

build_game
check "help then the game's options" 0 "$(printf 'server):\n  --its-own')" installing -- --help
check "the version of a built game" 0 "game --version" installing -- --version
check "a shared server starts no local one" 0 "game --server http://x/" listening -- --server http://x/
check "a data folder that is a file" 1 "Cannot use the data folder /dev/null: it is not a folder" "$built" -- \
    --data-dir /dev/null
check "a data folder that cannot be made" 1 "Cannot write in the data folder /dev/null/x: Not a directory" \
    "$built" -- --data-dir=/dev/null/x
check "a data folder that is a file, with a shared server" 1 \
    "Cannot use the data folder /dev/null: it is not a folder" "$built" -- --server http://x/ --data-dir /dev/null

# A save that the game would refuse is refused before anything is built or a server makes its database.
# Permissions stop no write of root's, so those cases are played by an unprivileged player; the game's own
# check agrees, and lets root write such a save.
nobody=65534
if ((EUID != 0)); then
    unprivileged=()
elif setpriv --reuid=$nobody --regid=$nobody --clear-groups true 2>/dev/null; then
    unprivileged=(setpriv --reuid="$nobody" --regid="$nobody" --clear-groups)
    chmod 755 "$scratch"
else
    unprivileged=(none)
    echo "No unprivileged player to be: the cases of permissions are left out"
fi
# save_case NAME NEEDS_A_PLAYER SPOIL SAID: lays a save in a folder of its own, spoils it with the commands
# SPOIL (the folder is their $1) and runs ./play on it, which must say SAID (the folder written as DATA) and
# leave the save as it was. NEEDS_A_PLAYER is yes where permissions are what spoil it.
save_case() {
    local name=$1 needs_player=$2 spoil=$3 said=$4 folder=$scratch/saves/${1// /-}
    player=()
    if [[ $needs_player == yes ]]; then
        [[ ${unprivileged[*]} == none ]] && return
        player=("${unprivileged[@]}")
    fi
    mkdir -p "$folder"
    echo "the island" >"$folder/save.db"
    ((EUID != 0)) || chown -R $nobody:$nobody "$folder"
    bash -c "$spoil" spoil "$folder"
    check "$name" 1 "quillmere: ${said//DATA/$folder}" "$built" -- --data-dir "$folder"
    player=()
    chmod -R u+rwX "$folder"
    if [[ -e $folder/server.db || (-f $folder/save.db && $(cat "$folder/save.db") != "the island") ]]; then
        echo "FAILED: $name: a server database was made beside the save, or the save was changed"
        ((++failures))
    fi
}
save_case "a read-only save" yes 'chmod 444 "$1/save.db"' \
    "Cannot write the save DATA/save.db: Permission denied"
save_case "an unreadable save" yes 'chmod 200 "$1/save.db"' \
    "Cannot read the save DATA/save.db: Permission denied"
save_case "a read-only log beside the save" yes 'touch "$1/save.db-wal" && chmod 444 "$1/save.db-wal"' \
    "Cannot write the save DATA/save.db: DATA/save.db-wal cannot be written: Permission denied"
save_case "an unreadable shared memory file" yes 'touch "$1/save.db-shm" && chmod 200 "$1/save.db-shm"' \
    "Cannot read the save DATA/save.db: DATA/save.db-shm cannot be read: Permission denied"
save_case "a read-only data folder" yes 'chmod 555 "$1"' \
    "Cannot write in the data folder DATA: Permission denied"
save_case "a save that is a folder" no 'rm "$1/save.db" && mkdir "$1/save.db"' \
    "Cannot write the save DATA/save.db: DATA/save.db is not a file"
save_case "a folder for the shared memory" no 'mkdir "$1/save.db-shm"' \
    "Cannot write the save DATA/save.db: DATA/save.db-shm is not a file"
[[ ! -e $tree/build/quillmere-server.heard ]] || { echo "FAILED: a server was started"; ((++failures)); }
sound=$scratch/saves/sound
mkdir -p "$sound"
touch "$sound/save.db" "$sound/save.db-wal" "$sound/save.db-shm"
check "a save with its log beside it plays" 0 "game --server http://127.0.0.1:1/ --data-dir $sound" "" -- \
    --data-dir "$sound"
XDG_DATA_HOME=reldata check "the game plays on its own server" 0 "game --server http://127.0.0.1:1/" "" --
if [[ $(cat "$tree/build/quillmere-server.heard") != *"--db $data/server.db" || -e $tree/reldata ]]; then
    echo "FAILED: the server's database is not beside the save"
    ((++failures))
fi

((failures == 0))
