#!/usr/bin/env bash
# Installs into a temporary prefix and starts the installed velmora-demo as a fitter would
# start a packaged copy: from a folder he may not write to. It must find its pictures in the
# installed data folder, keep its files in the configuration folder (getting the default
# password file there on the first start), start its file dialogs in the user's documents and
# never replace a password file already there.
# With "writable" the programs' folder takes new files, as /usr/bin does for root (sudo velmora):
# the installed copy keeps its files in the configuration folder all the same.
#   installed_demo_test.sh <build folder> [read-only|writable]
set -euo pipefail
build=$1
mode=${2:-read-only}

work=$(mktemp -d)
trap 'chmod -R u+w "$work"; rm -rf "$work"' EXIT
chmod 755 "$work"
prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >/dev/null
[ "$mode" = writable ] || chmod -R a-w "$prefix/bin"

config=$work/config
home=$work/home
runtime=$work/runtime
mkdir -p "$config" "$home" "$runtime"
chmod 700 "$runtime"

# Root writes into any folder: the program runs under another user's identity then, so
# the read-only folder refuses it as it refuses a fitter.
as_user=()
if [ "$(id -u)" -eq 0 ] && [ "$mode" != writable ]; then
  chown 65534:65534 "$config" "$home" "$runtime"
  as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups)
fi

start() {
  "${as_user[@]}" env HOME="$home" XDG_CONFIG_HOME="$config" XDG_RUNTIME_DIR="$runtime" \
    XDG_CACHE_HOME="$home/.cache" QT_QPA_PLATFORM=offscreen VELMORA_QUIT_AFTER_START=1 \
    "$prefix/bin/velmora-demo"
}

fail() { echo "FAIL: $*" >&2; exit 1; }

start || fail "the installed velmora-demo did not start and close cleanly (exit code $?)"

files=$config/Velmora
[ -f "$files/Velmora.ini" ] || fail "no Velmora.ini in $files"
[ -f "$files/Tarnopas.bin" ] || fail "no Tarnopas.bin in $files"
cmp -s "$files/Tarnopas.bin" "$prefix/share/velmora/Tarnopas.bin" \
  || fail "Tarnopas.bin in $files is not the installed default"
grep -q '^\[FORM1\]' "$files/Velmora.ini" || fail "Velmora.ini has no FORM1 section"
# The file dialogs start in the user's documents, never beside the programs.
[ "$(grep -c "^PATH=$home/Documents/\$" "$files/Velmora.ini")" -eq 2 ] \
  || fail "the file dialogs do not start in $home/Documents: $(grep '^PATH=' "$files/Velmora.ini")"
extra=$(find "$prefix/bin" -mindepth 1 ! -name velmora ! -name velmora-demo ! -name velmora-cli)
[ -z "$extra" ] || fail "files appeared beside the executables: $extra"

# A password the fitter has changed survives the next start.
printf 'zmienione' > "$files/Tarnopas.bin"
start || fail "the second start failed (exit code $?)"
[ "$(cat "$files/Tarnopas.bin")" = zmienione ] || fail "the second start replaced Tarnopas.bin"
echo "installed velmora-demo ($mode programs' folder): files in $files, pictures from $prefix/share/velmora"
