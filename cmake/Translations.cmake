# The programs' translations: one Qt Linguist file per folder of src/ that has texts,
# translations/<folder>_<language>.ts (Polish is the language the texts are written in),
# compiled into .qm files that are built into the programs as resources under :/translations/,
# so that every copy (the build tree, the Debian package, the Windows installer and its .zip)
# carries them without a file of its own to install.
file(GLOB VELMORA_TS_FILES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/translations/*_*.ts)

# The folder of src/ whose texts a .ts file holds: translations/emulator_en.ts holds src/emulator's.
function(velmora_translated_folder ts out)
  get_filename_component(name ${ts} NAME_WE)
  string(REGEX REPLACE "_[a-z][a-z]$" "" folder ${name})
  set(${out} ${PROJECT_SOURCE_DIR}/src/${folder} PARENT_SCOPE)
endfunction()

if(CMAKE_CROSSCOMPILING)
  # The Windows prefix has no Qt tools of its own: the host's compile the same files.
  find_program(VELMORA_LRELEASE lrelease PATHS /usr/lib/qt6/bin NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH REQUIRED)
else()
  find_package(Qt6 REQUIRED COMPONENTS LinguistTools)
  set(VELMORA_LRELEASE $<TARGET_FILE:Qt6::lrelease>)
  # `cmake --build --preset debug --target lupdate` brings every .ts file up to date with the
  # texts marked in its folder (new ones come in unfinished).
  set(lupdate_commands)
  foreach(ts ${VELMORA_TS_FILES})
    velmora_translated_folder(${ts} folder)
    # -I: members defined in a .cpp file take their namespace from the header only when it is found.
    list(APPEND lupdate_commands COMMAND $<TARGET_FILE:Qt6::lupdate> -silent -source-language pl_PL -locations none
         -no-obsolete -I ${PROJECT_SOURCE_DIR}/src ${folder} -ts ${ts})
  endforeach()
  add_custom_target(lupdate ${lupdate_commands} VERBATIM)
endif()

function(velmora_add_translations target)
  set(qm_files)
  foreach(ts ${VELMORA_TS_FILES})
    get_filename_component(name ${ts} NAME_WE)
    set(qm ${CMAKE_CURRENT_BINARY_DIR}/translations/${name}.qm)
    add_custom_command(OUTPUT ${qm} COMMAND ${VELMORA_LRELEASE} -silent ${ts} -qm ${qm} DEPENDS ${ts} VERBATIM)
    list(APPEND qm_files ${qm})
  endforeach()
  qt_add_resources(${target} ${target}_translations PREFIX /translations
                   BASE ${CMAKE_CURRENT_BINARY_DIR}/translations FILES ${qm_files})
endfunction()
