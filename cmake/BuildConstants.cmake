# Constants shared by the application and the unit's firmware. A real installation must be
# built with the values its units and transmitters were made with; the defaults below are
# the ones the emulated unit uses, so that the project works out of the box.

set(VELMORA_COMMAND_GUARD "0x5A3C96" CACHE STRING
    "24-bit value carried in bytes 2..4 of every command report; the unit ignores commands without it")
set(VELMORA_PASSWORD_KEY "0x3A,0xC5,0x17,0x6E,0x91,0x2B,0xD4,0x58" CACHE STRING
    "Eight bytes XORed in turn over the programmer password in Tarnopas.bin")
set(VELMORA_FILE_SCRAMBLE_KEY "0xA7" CACHE STRING
    "Byte XORed over every byte of a settings file (*.alm)")
set(VELMORA_MANUFACTURER_KEY "0x5CEC6701B79FD949" CACHE STRING
    "64-bit KeeLoq manufacturer key of the transmitters")
set(VELMORA_KEY_MODIFIER_LOW "0x2" CACHE STRING
    "4-bit value placed in bits 28..31 of a serial number to derive the low half of a transmitter key")
set(VELMORA_KEY_MODIFIER_HIGH "0x6" CACHE STRING
    "4-bit value placed in bits 28..31 of a serial number to derive the high half of a transmitter key")

# The unit's identity: the USB product and manufacturer strings the program accepts. The
# udev rule that opens the unit's hidraw node to the logged-in user matches the same strings,
# so both are written from these values and cannot disagree. Keep them free of quotes,
# backslashes and the characters udev reads as a pattern (*?[|).
set(VELMORA_UNIT_PRODUCT "Orvanta")
set(VELMORA_UNIT_MANUFACTURER "KORVELA")
set(VELMORA_UDEV_RULE_FILE "70-velmora.rules")

# Beside the executables, where the permission message tells the fitter to take it from.
configure_file(${PROJECT_SOURCE_DIR}/data/${VELMORA_UDEV_RULE_FILE}.in
               ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/${VELMORA_UDEV_RULE_FILE} @ONLY)

configure_file(${CMAKE_CURRENT_LIST_DIR}/build_constants.h.in
               ${CMAKE_BINARY_DIR}/generated/velmora/build_constants.h @ONLY)

add_library(velmora_build_constants INTERFACE)
target_include_directories(velmora_build_constants INTERFACE ${CMAKE_BINARY_DIR}/generated)
