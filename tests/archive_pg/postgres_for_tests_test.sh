#!/usr/bin/env bash
# scripts/postgres-for-tests as the suite uses it: a server that answers on its conninfo, one
# left running by a killed run stopped before the next starts, pause and resume on the same
# port, and nothing left running after stop.
set -euo pipefail
script=$1
dir=$(mktemp -d)
trap '"$script" stop "$dir" >/dev/null 2>&1 || true; rm -rf "$dir"' EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }
answers() { psql "$(cat "$dir/conninfo")" -XAtqc 'SELECT 40 + 2' 2>/dev/null | grep -qx 42; }
server_pid() { head -n 1 "$(cat "$dir/base" 2>/dev/null || echo "$dir")/data/postmaster.pid"; }
# A zombie has ended: where nothing reaps it (a container), it stays in /proc.
alive() { [ "$(cat "/proc/$1/comm" 2>/dev/null)" = postgres ] && [ "$(cut -d ' ' -f 3 "/proc/$1/stat")" != Z ]; }

"$script" start "$dir" >/dev/null
answers || fail "the server does not answer on $(cat "$dir/conninfo")"
grep -Eq '^host=127\.0\.0\.1 port=[0-9]+ dbname=velmora user=velmora$' "$dir/conninfo" \
  || fail "unexpected conninfo: $(cat "$dir/conninfo")"
first=$(server_pid)
[ "$(id -u)" -ne 0 ] || [ "$(stat -c %U "/proc/$first")" != root ] || fail "the server runs as root"

# A run killed without stop leaves its server; the next start stops it first.
"$script" start "$dir" >/dev/null
answers || fail "the second start's server does not answer"
second=$(server_pid)
[ "$second" != "$first" ] || fail "the second start kept the first server"
! alive "$first" || fail "the first server (pid $first) still runs"

port=$(cat "$dir/port")
"$script" pause "$dir"
! answers || fail "the paused server still answers"
"$script" resume "$dir"
answers || fail "the resumed server does not answer"
[ "$(cat "$dir/port")" = "$port" ] || fail "the port changed on resume"

last=$(server_pid)
"$script" stop "$dir"
! alive "$last" || fail "the server (pid $last) still runs after stop"
[ ! -e "$dir/conninfo" ] || fail "conninfo left after stop"
echo "postgres-for-tests: start, restart over a leftover, pause, resume and stop work"
