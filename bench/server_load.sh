#!/usr/bin/env bash
# Requests a second that quillmere-server answers under wrk, for each script alone and for their mix, with 8
# and 64 connections, over loopback, with 100,000 islands of 3,500 bytes and 100,000 backups stored. Several
# programs are measured in turns, each on its own copy of the same database, with the day's fetches forgotten
# before each run, so that their figures can be compared.
#
#   bench/server_load.sh [-r ROUNDS] [-d SECONDS] [-i ISLANDS] [-b BYTES] [-x] [-s SCRIPTS] PROGRAM...
#
#   -s SCRIPTS  the scripts to measure, such as "vget mix"; by default all five, and their mix
#   -i ISLANDS  islands stored, of players 0 to ISLANDS - 1, whom the island calls then come from
#   -b BYTES    the data of each island stored, and of each island uploaded (by default 8,000 bytes uploaded)
#   -x          as behind a reverse proxy: the servers trust 127.0.0.1's X-Forwarded-For, and each request
#               carries another address in it (from 198.18.0.0/15, the range kept for benchmarks)
#
# Backups are the same whatever the options: codes B0000000000 onwards of players 0 to 99,999, which the backup
# calls come from. Prints one line a run: program, script, connections, requests a second, and the failed
# requests as wrk counts them (status: replies of 400 or more).
set -euo pipefail

rounds=3
seconds=5
islands=100000
island_bytes=3500
uploaded_bytes=8000
proxied=0
backups=100000
scripts="vget dupdate dget_v2 backup_put backup_get mix"
usage="usage: $0 [-r ROUNDS] [-d SECONDS] [-i ISLANDS] [-b BYTES] [-x] [-s SCRIPTS] PROGRAM..."
while getopts r:d:i:b:xs: option; do
    case $option in
        r) rounds=$OPTARG ;;
        d) seconds=$OPTARG ;;
        i) islands=$OPTARG ;;
        b) island_bytes=$OPTARG uploaded_bytes=$OPTARG ;;
        x) proxied=1 ;;
        s) scripts=$OPTARG ;;
        *) echo "$usage" >&2; exit 2 ;;
    esac
done
shift $((OPTIND - 1))
(($# > 0)) || { echo "$usage" >&2; exit 2; }
[[ $islands =~ ^[0-9]+$ ]] && ((islands >= 1 && islands <= 1000000)) ||
    { echo "-i takes 1 to 1,000,000 islands" >&2; exit 2; }
[[ $island_bytes =~ ^[0-9]+$ ]] && ((island_bytes >= 1 && island_bytes <= 65536)) ||
    { echo "-b takes 1 to 65,536 bytes, the most an island may have" >&2; exit 2; }
command -v wrk >/dev/null || { echo "needs wrk" >&2; exit 1; }
command -v sqlite3 >/dev/null || { echo "needs sqlite3" >&2; exit 1; }

here=$(cd "$(dirname "$0")" && pwd)
scratch=$(mktemp -d)
server=
trap '[[ -z $server ]] || kill "$server" 2>/dev/null; rm -rf "$scratch"' EXIT

# Starts a program on the database and sets $server and $port.
start() {
    local proxy=()
    ((proxied)) && proxy=(--proxy 127.0.0.1)
    coproc SERVING { exec "$1" --port 0 --db "$2" "${proxy[@]}" 2>/dev/null; }
    server=$SERVING_PID
    local line
    read -r line <&"${SERVING[0]}"
    port=${line##*:}
    port=${port%/}
}

stop() {
    kill -TERM "$server"
    wait "$server" || true
    server=
}

# The tables are made by the first program; the players are the same as quillmere-bench's.
start "$1" "$scratch/players.db"
stop
sqlite3 "$scratch/players.db" >/dev/null <<SQL
WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < $islands - 1)
INSERT INTO islands (player, name, level, play_seconds, version, data)
    SELECT printf('%015d', i), 'Gull Rock', 1, 0, 26,
        substr(hex(randomblob(($island_bytes + 1) / 2)), 1, $island_bytes) FROM n;
WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < $backups - 1)
INSERT INTO backups (code, player, version, data)
    SELECT printf('B%010d', i), printf('%015d', i), 26, substr(hex(randomblob(1750)), 1, 3500) FROM n;
PRAGMA wal_checkpoint(TRUNCATE);
SQL

for ((i = 1; i <= $#; ++i)); do cp "$scratch/players.db" "$scratch/$i.db"; done
rm "$scratch/players.db"

for ((round = 1; round <= rounds; ++round)); do
    for script in $scripts; do
        for connections in 8 64; do
            for ((i = 1; i <= $#; ++i)); do
                program=${!i}
                sqlite3 "$scratch/$i.db" "DELETE FROM fetches; PRAGMA wal_checkpoint(TRUNCATE);" >/dev/null
                start "$program" "$scratch/$i.db"
                figure=$(wrk -t 4 -c "$connections" -d "${seconds}s" -s "$here/server_load.lua" \
                    "http://127.0.0.1:$port" -- "$script" "$islands" "$backups" "$uploaded_bytes" "$proxied" |
                    sed -n 's/^requests_per_second: //p')
                stop
                [[ -n $figure ]] || { echo "wrk printed no figure for $program $script" >&2; exit 1; }
                echo "$program $script $connections $figure"
            done
        done
    done
done
