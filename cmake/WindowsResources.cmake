# The Windows programs' resources: icon, version information and manifest (data/windows/program.rc.in),
# compiled by MinGW's windres as CMake's RC language. data/windows/velmora.ico is made from
# data/velmora.svg, the artwork of the Linux desktop entry, and committed (made again with
# rsvg-convert and icoutils' icotool when the artwork changes: 16 to 64 pixels as bitmaps, 128 and
# 256 as PNG).

enable_language(RC)

set(VELMORA_PUBLISHER "Velmora developers")
set(VELMORA_COPYRIGHT "© 2026 Velmora developers")
# Windows' four-part version from the project's (1.2 gives 1,2,0,0).
set(_velmora_version_parts ${PROJECT_VERSION_MAJOR} ${PROJECT_VERSION_MINOR} ${PROJECT_VERSION_PATCH} ${PROJECT_VERSION_TWEAK})
set(_velmora_version_numbers "")
foreach(part IN LISTS _velmora_version_parts ITEMS 0 0 0 0)
  list(LENGTH _velmora_version_numbers count)
  if(count LESS 4 AND NOT part STREQUAL "")
    list(APPEND _velmora_version_numbers ${part})
  endif()
endforeach()
list(JOIN _velmora_version_numbers "," VELMORA_VERSION_COMMAS)
list(JOIN _velmora_version_numbers "." VELMORA_VERSION_DOTS)
set(VELMORA_ICON_FILE "${PROJECT_SOURCE_DIR}/data/windows/velmora.ico")

# velmora_windows_resources(<target> <description>): the program's resources, its description as
# Explorer shows it (Polish).
function(velmora_windows_resources target description)
  set(VELMORA_PROGRAM ${target})
  set(VELMORA_FILE_DESCRIPTION "${description}")
  set(dir ${CMAKE_BINARY_DIR}/windows-resources)
  set(VELMORA_MANIFEST_FILE ${dir}/${target}.manifest)
  configure_file(${PROJECT_SOURCE_DIR}/data/windows/program.manifest.in ${VELMORA_MANIFEST_FILE} @ONLY)
  configure_file(${PROJECT_SOURCE_DIR}/data/windows/program.rc.in ${dir}/${target}.rc @ONLY)
  target_sources(${target} PRIVATE ${dir}/${target}.rc)
  # windres reads the icon and the manifest itself: a change to either compiles the file again.
  set_source_files_properties(${dir}/${target}.rc PROPERTIES
                              OBJECT_DEPENDS "${VELMORA_ICON_FILE};${VELMORA_MANIFEST_FILE}")
endfunction()
