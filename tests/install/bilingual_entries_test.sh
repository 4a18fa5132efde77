#!/usr/bin/env bash
# The desktop entry and the AppStream metainfo name and describe the program in English, and in
# Polish for a Polish desktop, as the programs speak.
#   bilingual_entries_test.sh <desktop entry> <metainfo>
set -euo pipefail
desktop=$1
metainfo=$2
fail() { echo "FAIL: $*" >&2; exit 1; }
for key in GenericName Comment Keywords; do
  grep -q "^$key=" "$desktop" || fail "$desktop has no $key"
  grep -q "^$key\[pl\]=" "$desktop" || fail "$desktop has no $key[pl]"
  [ "$(grep "^$key=" "$desktop" | cut -d= -f2-)" != "$(grep "^$key\[pl\]=" "$desktop" | cut -d= -f2-)" ] \
    || fail "$desktop's $key is the same in English and Polish"
done
grep -q '^GenericName\[pl\]=Serwis centrali alarmowej$' "$desktop" || fail "$desktop's Polish GenericName changed"
grep -q '<summary>[A-Za-z ]*</summary>' "$metainfo" || fail "$metainfo has no English summary"
grep -q '<summary xml:lang="pl">Serwis centrali alarmowej podłączonej do USB</summary>' "$metainfo" \
  || fail "$metainfo has no Polish summary"
[ "$(grep -c '<p>' "$metainfo")" -ge 1 ] && grep -q '<p xml:lang="pl">' "$metainfo" \
  || fail "$metainfo's description is not in both languages"
echo "$desktop, $metainfo: English and Polish"
