#!/usr/bin/env bash
# A program's manual page: man reads it without a warning (as lintian checks it), and it names
# every option and command that the program's own --help names.
#   man_page_test.sh <manual page> <program>
set -euo pipefail
page=$1
program=$2
fail() { echo "FAIL: $*" >&2; exit 1; }

warnings=$(LC_ALL=C.UTF-8 man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null) || fail "man cannot read $page"
[ -z "$warnings" ] || fail "man warns about $page: $warnings"

text=$(LC_ALL=C.UTF-8 MANWIDTH=200 man -E UTF-8 -l "$page" 2>/dev/null)
# velmora-cli lists its commands under the Polish heading: its help as written, whatever the locale.
language=()
[[ $(basename "$program") == velmora-cli* ]] && language=(--lang pl)
help=$(env -u DISPLAY -u WAYLAND_DISPLAY "$program" "${language[@]}" --help)
# Every option it names, anywhere in the page; every command under "Polecenia:" (up to the
# next empty line) as an entry of its own, at the start of a line.
options=$(grep -o -- '--[a-z][a-z-]*' <<<"$help" | sort -u || true)
commands=$(sed -n '/^Polecenia:/,/^$/p' <<<"$help" | awk 'NR > 1 && NF { print $1 }')
[ -n "$options" ] || fail "$program --help names no option"
for name in $options; do
  grep -qw -- "$name" <<<"$text" || fail "$page does not name $name"
done
for name in $commands; do
  grep -qE "^ +$name( |$)" <<<"$text" || fail "$page has no entry for the command $name"
done
# Its English help names the same commands and options, so the page describes both.
if [[ $(basename "$program") == velmora-cli* ]]; then
  english=$(env -u DISPLAY -u WAYLAND_DISPLAY "$program" --lang en --help)
  [ "$(grep -o -- '--[a-z][a-z-]*' <<<"$english" | sort -u || true)" == "$options" ] \
    || fail "$program --lang en --help names other options than its Polish help"
  [ "$(sed -n '/^Commands:/,/^$/p' <<<"$english" | awk 'NR > 1 && NF { print $1 }')" == "$commands" ] \
    || fail "$program --lang en --help names other commands than its Polish help"
fi
names="$options $commands"
echo "$page: $(wc -w <<<"$names") names of $program --help, no warnings"
