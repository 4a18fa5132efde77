# The programs' translations: translations/velmora_<language>.ts in the tree (Polish is the language
# the texts are written in), compiled into .qm files that are built into the programs as resources
# under :/translations/, so that every copy (the build tree, the Debian package, the Windows
# installer and its .zip) carries them without a file of its own to install.
set(VELMORA_TS_FILES ${PROJECT_SOURCE_DIR}/translations/velmora_en.ts)

function(velmora_add_translations target)
  if(NOT CMAKE_CROSSCOMPILING)
    find_package(Qt6 REQUIRED COMPONENTS LinguistTools)
    # lupdate reads every source of the three programs, not only this target's.
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/*.cpp ${PROJECT_SOURCE_DIR}/src/*.h)
    qt_add_translations(${target} TS_FILES ${VELMORA_TS_FILES} RESOURCE_PREFIX /translations
                        SOURCES ${sources} INCLUDE_DIRECTORIES ${PROJECT_SOURCE_DIR}/src
                        LUPDATE_OPTIONS -source-language pl_PL -locations none -no-obsolete)
    # `cmake --build --preset debug --target lupdate` brings the .ts files up to date with the sources.
    add_custom_target(lupdate DEPENDS ${target}_lupdate)
  else()
    # The Windows prefix has no Qt tools of its own: the host's lrelease compiles the same files.
    find_program(VELMORA_LRELEASE lrelease PATHS /usr/lib/qt6/bin NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH REQUIRED)
    set(qm_files)
    foreach(ts ${VELMORA_TS_FILES})
      get_filename_component(name ${ts} NAME_WE)
      set(qm ${CMAKE_CURRENT_BINARY_DIR}/${name}.qm)
      add_custom_command(OUTPUT ${qm} COMMAND ${VELMORA_LRELEASE} -silent ${ts} -qm ${qm} DEPENDS ${ts} VERBATIM)
      list(APPEND qm_files ${qm})
    endforeach()
    qt_add_resources(${target} ${target}_translations PREFIX /translations BASE ${CMAKE_CURRENT_BINARY_DIR}
                     FILES ${qm_files})
  endif()
endfunction()
