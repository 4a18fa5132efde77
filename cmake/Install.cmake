# What `cmake --install` puts under the prefix, and the Debian package made of it.

if(WIN32)
  include(${CMAKE_CURRENT_LIST_DIR}/InstallWindows.cmake)
  return()
endif()

install(TARGETS velmora velmora-demo RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
if(TARGET velmora-cli)
  install(TARGETS velmora-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()

# The pictures and the untouched default password file, which the program copies into the
# user's configuration folder on its first start there.
install(DIRECTORY ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/ikony DESTINATION ${VELMORA_DATA_DIR})
install(FILES ${VELMORA_PRISTINE_PASSWORD_FILE} DESTINATION ${VELMORA_DATA_DIR})

install(FILES ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/${VELMORA_UDEV_RULE_FILE} DESTINATION ${VELMORA_UDEV_RULES_DIR})

set(desktop_data ${CMAKE_BINARY_DIR}/desktop)
configure_file(${PROJECT_SOURCE_DIR}/data/velmora.desktop.in ${desktop_data}/${VELMORA_APP_ID}.desktop @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/data/velmora.metainfo.xml.in ${desktop_data}/${VELMORA_APP_ID}.metainfo.xml @ONLY)
install(FILES ${desktop_data}/${VELMORA_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${desktop_data}/${VELMORA_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${PROJECT_SOURCE_DIR}/data/velmora.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME ${VELMORA_APP_ID}.svg)

# Debian wants the copyright and a compressed changelog in the package's documentation folder.
configure_file(${PROJECT_SOURCE_DIR}/data/changelog.in ${desktop_data}/changelog @ONLY)
add_custom_command(OUTPUT ${desktop_data}/changelog.gz
  COMMAND gzip -9nc ${desktop_data}/changelog > ${desktop_data}/changelog.gz
  DEPENDS ${desktop_data}/changelog
  VERBATIM)
add_custom_target(velmora_changelog ALL DEPENDS ${desktop_data}/changelog.gz)
install(FILES ${PROJECT_SOURCE_DIR}/data/copyright ${desktop_data}/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/velmora)

# A manual page for each program, compressed as Debian wants it.
set(man_pages "")
foreach(program velmora velmora-demo velmora-cli)
  set(VERSION ${PROJECT_VERSION})
  configure_file(${PROJECT_SOURCE_DIR}/data/man/${program}.1 ${desktop_data}/man/${program}.1 @ONLY)
  add_custom_command(OUTPUT ${desktop_data}/man/${program}.1.gz
    COMMAND gzip -9nc ${desktop_data}/man/${program}.1 > ${desktop_data}/man/${program}.1.gz
    DEPENDS ${desktop_data}/man/${program}.1
    VERBATIM)
  list(APPEND man_pages ${desktop_data}/man/${program}.1.gz)
endforeach()
add_custom_target(velmora_man_pages ALL DEPENDS ${man_pages})
install(FILES ${man_pages} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME velmora)
set(CPACK_PACKAGE_VENDOR "Velmora")
set(CPACK_PACKAGE_CONTACT "${VELMORA_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "service program for a USB car-alarm control unit")
set(CPACK_PACKAGE_DESCRIPTION
    "Velmora finds and identifies a car-alarm control unit plugged in over USB,\n\
reads and writes its settings behind a programmer password, shows its inputs,\n\
outputs and state live, teaches radio remotes and tokens and lists its event\n\
history. The interface is Polish. velmora-demo runs it with an emulated unit.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION electronics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${VELMORA_HOMEPAGE}")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Added to what the linked libraries give: the window cannot open without Qt's platform
# plugins, which no library links, nor the SQLite driver of the service archive; Qt's Polish
# texts (file dialogs, standard buttons) and the PostgreSQL driver of a workshop's shared archive.
# velmora-cli draws its report with the fonts fontconfig finds; DejaVu has every Polish letter.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, libqt6sql6-sqlite, fonts-dejavu-core")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, libqt6sql6-psql")
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA ${PROJECT_SOURCE_DIR}/data/postinst ${PROJECT_SOURCE_DIR}/data/postrm)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
