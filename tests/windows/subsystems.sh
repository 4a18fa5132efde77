#!/bin/sh
# velmora.exe and velmora-demo.exe are Windows (GUI) programs, velmora-cli.exe a console one.
#   subsystems.sh <objdump> <velmora.exe> <velmora-demo.exe> <velmora-cli.exe>
objdump=$1
status=0
check() {
  found=$("$objdump" -p "$1" | sed -n 's/^Subsystem[[:space:]]*[0-9a-f]*[[:space:]]*//p')
  if [ "$found" != "$2" ]; then
    echo "$1: subsystem $found, expected $2"
    status=1
  fi
}
check "$2" "(Windows GUI)"
check "$3" "(Windows GUI)"
check "$4" "(Windows CUI)"
exit $status
