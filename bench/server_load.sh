#!/usr/bin/env bash
# Requests a second that quillmere-server answers under wrk, for each script alone and for their mix, with 8
# and 64 connections, over loopback and with 100,000 players stored. Several programs are measured in turns,
# each on its own copy of the same database, with the day's fetches forgotten before each run, so that their
# figures can be compared.
#
#   bench/server_load.sh [-r ROUNDS] [-d SECONDS] PROGRAM...
#
# Prints one line a run: program, script, connections, requests a second, failed requests.
set -euo pipefail

rounds=3
seconds=5
while getopts r:d: option; do
    case $option in
        r) rounds=$OPTARG ;;
        d) seconds=$OPTARG ;;
        *) exit 2 ;;
    esac
done
shift $((OPTIND - 1))
(($# > 0)) || { echo "usage: $0 [-r ROUNDS] [-d SECONDS] PROGRAM..." >&2; exit 2; }
command -v wrk >/dev/null || { echo "needs wrk" >&2; exit 1; }
command -v sqlite3 >/dev/null || { echo "needs sqlite3" >&2; exit 1; }

here=$(cd "$(dirname "$0")" && pwd)
scratch=$(mktemp -d)
server=
trap '[[ -z $server ]] || kill "$server" 2>/dev/null; rm -rf "$scratch"' EXIT

# Starts a program on the database and sets $server and $port.
start() {
    coproc SERVING { exec "$1" --port 0 --db "$2" 2>/dev/null; }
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
sqlite3 "$scratch/players.db" <<'SQL'
WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 99999)
INSERT INTO islands (player, name, level, play_seconds, version, data)
    SELECT printf('%015d', i), 'Gull Rock', 1, 0, 26, substr(hex(randomblob(1750)), 1, 3500) FROM n;
WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 99999)
INSERT INTO backups (code, player, version, data)
    SELECT printf('B%010d', i), printf('%015d', i), 26, substr(hex(randomblob(1750)), 1, 3500) FROM n;
PRAGMA wal_checkpoint(TRUNCATE);
SQL

for ((i = 1; i <= $#; ++i)); do cp "$scratch/players.db" "$scratch/$i.db"; done
rm "$scratch/players.db"

for ((round = 1; round <= rounds; ++round)); do
    for script in vget dupdate dget_v2 backup_put backup_get mix; do
        for connections in 8 64; do
            for ((i = 1; i <= $#; ++i)); do
                program=${!i}
                sqlite3 "$scratch/$i.db" "DELETE FROM fetches; PRAGMA wal_checkpoint(TRUNCATE);" >/dev/null
                start "$program" "$scratch/$i.db"
                figure=$(wrk -t 4 -c "$connections" -d "${seconds}s" -s "$here/server_load.lua" \
                    "http://127.0.0.1:$port" -- "$script" | sed -n 's/^requests_per_second: //p')
                stop
                echo "$program $script $connections $figure"
            done
        done
    done
done
