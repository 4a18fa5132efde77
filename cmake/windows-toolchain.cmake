# Cross-builds Velmora for 64-bit Windows with Debian's MinGW-w64 against the prefix that
# scripts/windows-deps builds (Qt, hidapi, GoogleTest for Windows). Used by the windows preset.
#
# The prefix is VELMORA_WINDOWS_PREFIX (cache or environment) when given; otherwise the complete
# prefix (the one with its stamp file) in ${VELMORA_WINDOWS_CACHE:-$HOME/.cache/velmora}, the
# newest by name when there are several.

# try_compile projects read this file again without the cache: the prefix goes with them.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES VELMORA_WINDOWS_PREFIX VELMORA_WINDOWS_POSTGRESQL)

if(NOT VELMORA_WINDOWS_PREFIX AND DEFINED ENV{VELMORA_WINDOWS_PREFIX})
  set(VELMORA_WINDOWS_PREFIX "$ENV{VELMORA_WINDOWS_PREFIX}")
endif()
if(NOT VELMORA_WINDOWS_PREFIX)
  if(DEFINED ENV{VELMORA_WINDOWS_CACHE})
    set(_velmora_cache "$ENV{VELMORA_WINDOWS_CACHE}")
  else()
    set(_velmora_cache "$ENV{HOME}/.cache/velmora")
  endif()
  file(GLOB _velmora_stamps "${_velmora_cache}/windows-*/.velmora-windows-complete")
  if(NOT _velmora_stamps)
    message(FATAL_ERROR "No Windows prefix in ${_velmora_cache}: run scripts/windows-deps first "
                        "(or set VELMORA_WINDOWS_PREFIX)")
  endif()
  list(SORT _velmora_stamps COMPARE NATURAL)
  list(POP_BACK _velmora_stamps _velmora_stamp)
  get_filename_component(_velmora_prefix "${_velmora_stamp}" DIRECTORY)
  set(VELMORA_WINDOWS_PREFIX "${_velmora_prefix}" CACHE PATH
      "Qt, hidapi and GoogleTest built for Windows by scripts/windows-deps")
endif()
if(NOT EXISTS "${VELMORA_WINDOWS_PREFIX}/.velmora-windows-complete")
  message(FATAL_ERROR "${VELMORA_WINDOWS_PREFIX} is not a complete prefix from scripts/windows-deps")
endif()

# The PostgreSQL client (libpq, OpenSSL, Qt's driver) is a layer of its own beside the prefix,
# built on it by scripts/windows-deps: VELMORA_WINDOWS_POSTGRESQL when given, else the newest
# complete one of this prefix.
if(NOT VELMORA_WINDOWS_POSTGRESQL AND DEFINED ENV{VELMORA_WINDOWS_POSTGRESQL})
  set(VELMORA_WINDOWS_POSTGRESQL "$ENV{VELMORA_WINDOWS_POSTGRESQL}")
endif()
if(NOT VELMORA_WINDOWS_POSTGRESQL)
  file(GLOB _velmora_pg_stamps "${VELMORA_WINDOWS_PREFIX}+pg-*/.velmora-windows-pg-complete")
  if(NOT _velmora_pg_stamps)
    message(FATAL_ERROR "No PostgreSQL client beside ${VELMORA_WINDOWS_PREFIX}: run scripts/windows-deps "
                        "(or set VELMORA_WINDOWS_POSTGRESQL)")
  endif()
  list(SORT _velmora_pg_stamps COMPARE NATURAL)
  list(POP_BACK _velmora_pg_stamps _velmora_pg_stamp)
  get_filename_component(_velmora_pg "${_velmora_pg_stamp}" DIRECTORY)
  set(VELMORA_WINDOWS_POSTGRESQL "${_velmora_pg}" CACHE PATH
      "The PostgreSQL client for Windows built by scripts/windows-deps on top of the prefix")
endif()
if(NOT EXISTS "${VELMORA_WINDOWS_POSTGRESQL}/.velmora-windows-pg-complete")
  message(FATAL_ERROR "${VELMORA_WINDOWS_POSTGRESQL} is not a complete PostgreSQL layer from scripts/windows-deps")
endif()

# Qt's own toolchain file loads the MinGW one the prefix was built with (same compiler for Qt and
# for Velmora), points find_package at the prefix and sets QT_HOST_PATH for moc, uic and rcc.
include("${VELMORA_WINDOWS_PREFIX}/lib/cmake/Qt6/qt.toolchain.cmake")

# hidapi and GoogleTest are installed in the same prefix; listed anyway so that their packages are
# found even if Qt's file narrows its search to Qt's own directory.
list(APPEND CMAKE_PREFIX_PATH "${VELMORA_WINDOWS_PREFIX}")
list(APPEND CMAKE_FIND_ROOT_PATH "${VELMORA_WINDOWS_PREFIX}")
list(REMOVE_DUPLICATES CMAKE_PREFIX_PATH)
list(REMOVE_DUPLICATES CMAKE_FIND_ROOT_PATH)

# pkg-config must see only the Windows .pc files (hidapi's), never the host's Linux ones.
set(ENV{PKG_CONFIG_LIBDIR} "${VELMORA_WINDOWS_PREFIX}/lib/pkgconfig")
set(ENV{PKG_CONFIG_PATH} "")

# Programs of this build (tools run while building, the tests) run under Wine with the prefix's
# DLLs (Qt, hidapi, the MinGW runtime) and the PostgreSQL layer's on WINEPATH, and the layer's
# driver among Qt's plugins.
set(CMAKE_CROSSCOMPILING_EMULATOR
    "${CMAKE_CURRENT_LIST_DIR}/../scripts/wine-run;--layer;${VELMORA_WINDOWS_POSTGRESQL};${VELMORA_WINDOWS_PREFIX}")
