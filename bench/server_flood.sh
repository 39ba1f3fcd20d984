#!/usr/bin/env bash
# What floods of hostile clients cost quillmere-server, over loopback only: for each flood and each program in
# turn, on a server started afresh, the peak of its resident memory, an honest GET's time meanwhile, and its
# resident memory 15 seconds after. The floods are 1,000 connections from 20 loopback addresses, for 10
# seconds: endless chunk-size lines, endless chunk extensions, and 3 MiB bodies each sent over 4 seconds.
#
#   bench/server_flood.sh [OPTION...] PROGRAM...
#
# Options go to server_flood.py (see its --help): -f hog floods from one address with uploads that never end,
# and counts the restores and uploads of others that succeed meanwhile; -f mixed sends the three floods at once
# beside 100 honest players uploading their backups, and counts those stored; -f bursts measures thread starts
# and an honest GET's median under bursts of 300 connections instead, and needs strace. Needs python3 alone
# otherwise. Every server it starts is stopped when it ends, by an error or Ctrl-C too.
set -euo pipefail
command -v python3 >/dev/null || { echo "needs python3" >&2; exit 1; }
exec python3 "$(cd "$(dirname "$0")" && pwd)/server_flood.py" "$@"
