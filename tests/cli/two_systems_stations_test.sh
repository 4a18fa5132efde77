#!/usr/bin/env bash
# A workshop of a Windows station and a Linux station on one archive: velmora-cli.exe under Wine
# and Linux's velmora-cli each make 25 reads at the same time, into one database of the suite's
# PostgreSQL server, of a unit fresh from the factory (the same remote for both, so both stations
# race to make its installation). Every read is kept once, none twice, none waits in an outbox,
# and there is one installation.
#   two_systems_stations_test.sh CONNINFO_FILE LINUX_CLI PASSWORD -- WINDOWS_COMMAND...
# WINDOWS_COMMAND is the emulator (scripts/wine-run with its prefix) and velmora-cli.exe.
set -euo pipefail
conninfo_file=$1
linux_cli=$2
password=$3
shift 3
[ "${1:-}" = -- ] && shift
windows_cli=("$@")
reads=25

fail() { echo "FAIL: $*" >&2; exit 1; }
[ -x "$linux_cli" ] || fail "no Linux velmora-cli at '$linux_cli' (VELMORA_LINUX_CLI; scripts/test-windows gives it)"
[ -s "$conninfo_file" ] || fail "the suite's PostgreSQL server did not start: no $conninfo_file"
server=$(cat "$conninfo_file")
psql=$(ls -d /usr/lib/postgresql/*/bin | sort -V | tail -n1)/psql
query() { "$psql" -X -qtA "$1" -c "$2"; }

database=velmora_two_systems_$$_$RANDOM
query "$server" "CREATE DATABASE $database" >/dev/null
work=$(mktemp -d)
trap 'query "$server" "DROP DATABASE IF EXISTS $database WITH (FORCE)" >/dev/null || true; rm -rf "$work"' EXIT
conninfo=$(sed "s/dbname=[^ ]*/dbname=$database/" <<<"$server")
winpath() { echo "Z:$(realpath -m "$1" | tr / '\\')"; }

# station NAME PATH-STYLE COMMAND...: its own unit and user folders, then the reads one after
# another, each of which must end well and say nothing (a word on stderr is a read left waiting).
station() {
  local name=$1 style=$2
  shift 2
  local dir=$work/$name
  mkdir -p "$dir/home"
  at() { if [ "$style" = windows ]; then winpath "$dir/$1"; else echo "$dir/$1"; fi; }
  export HOME="$dir/home" XDG_DATA_HOME="$dir/home/data" XDG_CONFIG_HOME="$dir/home/config"
  # A sanitizer build's leak report of Qt's plugins at exit is no word about the read.
  export ASAN_OPTIONS=detect_leaks=0
  "$@" --emulated-state "$(at unit.json)" info >"$dir/info.log" 2>&1 || { cat "$dir/info.log"; return 1; }
  for i in $(seq 1 "$reads"); do
    if ! printf '%s\n' "$password" | "$@" --archive "postgresql:$conninfo" --emulated-state "$(at unit.json)" \
           --password-stdin read "$(at "read-$i.alm")" >"$dir/out.log" 2>"$dir/err.log"; then
      echo "$name: read $i failed:"; cat "$dir/err.log"; return 1
    fi
    if [ -s "$dir/err.log" ]; then
      echo "$name: read $i said:"; cat "$dir/err.log"; return 1
    fi
  done
}
station linux linux "$linux_cli" >"$work/linux.result" 2>&1 &
linux=$!
station windows windows "${windows_cli[@]}" >"$work/windows.result" 2>&1 &
windows=$!
ok=1
wait "$linux" || { ok=0; echo "the Linux station:"; cat "$work/linux.result"; }
wait "$windows" || { ok=0; echo "the Windows station:"; cat "$work/windows.result"; }
[ "$ok" = 1 ] || fail "a station's reads did not all end well"

all=$((2 * reads))
[ "$(query "$conninfo" "SELECT count(*) FROM entries")" = "$all" ] \
  || fail "$(query "$conninfo" "SELECT count(*) FROM entries") entries on the server, not $all"
[ "$(query "$conninfo" "SELECT count(DISTINCT uid) FROM entries")" = "$all" ] || fail "an entry was kept twice"
[ "$(query "$conninfo" "SELECT count(*) FROM installations")" = 1 ] \
  || fail "$(query "$conninfo" "SELECT count(*) FROM installations") installations, not one"
[ "$(query "$conninfo" "SELECT count(*) FROM entries WHERE installation_id IS NULL")" = 0 ] \
  || fail "an entry in no installation"
echo "two stations, Windows and Linux: $all reads kept once each, in one installation"
