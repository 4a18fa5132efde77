#!/bin/sh
# The executable names libudev among the libraries it needs exactly when built with udev.
#   links_libudev.sh <executable> <ON|OFF>
needed=$(readelf -d "$1" | grep NEEDED) || { echo "readelf found no NEEDED entries in $1"; exit 1; }
case "$needed" in
  *libudev*) linked=ON ;;
  *) linked=OFF ;;
esac
[ "$linked" = "$2" ] || { echo "libudev linked: $linked, built with VELMORA_UDEV=$2"; echo "$needed"; exit 1; }
