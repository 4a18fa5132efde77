# Where an installed copy puts its parts, and the names by which the desktop knows it.
include(GNUInstallDirs)

set(VELMORA_APP_ID "io.github.velmora.Velmora")
set(VELMORA_HOMEPAGE "https://github.com/velmora/velmora")
set(VELMORA_SCREENSHOT_URL "https://raw.githubusercontent.com/velmora/velmora/main/docs/screenshot.png")
set(VELMORA_MAINTAINER "Velmora developers <velmora@users.noreply.github.com>")
# The date of this version's release, as its metainfo and changelog state it.
set(VELMORA_RELEASE_DATE "2026-12-15")
set(VELMORA_RELEASE_DATE_RFC2822 "Tue, 15 Dec 2026 12:00:00 +0000")

if(WIN32)
  # One folder, as Windows programs are installed: the executables, their DLLs, the pictures and
  # the default password file side by side.
  set(CMAKE_INSTALL_BINDIR ".")
  set(VELMORA_DATA_DIR ".")
else()
  set(VELMORA_DATA_DIR "${CMAKE_INSTALL_DATADIR}/velmora")
endif()
# The default password file as the build makes it, kept apart from the one beside the
# executables, which a run of the program may have changed.
set(VELMORA_PRISTINE_PASSWORD_FILE "${CMAKE_BINARY_DIR}/installed/Tarnopas.bin")
# udev reads rules only from its own folders: a prefix of /usr puts the rule where packages put
# theirs; any other prefix keeps it under that prefix for an administrator to link or copy.
set(VELMORA_UDEV_RULES_DIR "lib/udev/rules.d" CACHE STRING
    "Folder, relative to the install prefix, that receives the udev rule")

file(RELATIVE_PATH VELMORA_DATA_FROM_BIN "/prefix/${CMAKE_INSTALL_BINDIR}" "/prefix/${VELMORA_DATA_DIR}")
configure_file(${CMAKE_CURRENT_LIST_DIR}/install_layout.h.in
               ${CMAKE_BINARY_DIR}/generated/velmora/install_layout.h @ONLY)
add_library(velmora_install_layout INTERFACE)
target_include_directories(velmora_install_layout INTERFACE ${CMAKE_BINARY_DIR}/generated)
