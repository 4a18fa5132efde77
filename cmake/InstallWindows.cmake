# What `cmake --install` puts into the one folder of a Windows copy: the three programs, the DLLs
# they need beside them (Qt, hidapi, the MinGW runtime, the PostgreSQL client: nothing to install separately), Qt's
# plugins in the folders where Qt looks beside the executable, Qt's Polish texts, the pictures
# and the default password file. scripts/package-windows makes the installer and the .zip of it.

install(TARGETS velmora velmora-demo velmora-cli RUNTIME DESTINATION .)
install(DIRECTORY ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/ikony DESTINATION .)
install(FILES ${VELMORA_PRISTINE_PASSWORD_FILE} DESTINATION .)

set(windows_prefix "${VELMORA_WINDOWS_PREFIX}")
install(FILES
    ${windows_prefix}/bin/Qt6Core.dll ${windows_prefix}/bin/Qt6Gui.dll ${windows_prefix}/bin/Qt6Widgets.dll
    ${windows_prefix}/bin/Qt6Sql.dll
    ${windows_prefix}/bin/libhidapi.dll
    ${windows_prefix}/bin/libstdc++-6.dll ${windows_prefix}/bin/libgcc_s_seh-1.dll
    ${windows_prefix}/bin/libwinpthread-1.dll
    DESTINATION .)
# The window's platform, and the offscreen one with which velmora-cli draws its report.
install(FILES ${windows_prefix}/plugins/platforms/qwindows.dll ${windows_prefix}/plugins/platforms/qoffscreen.dll
        DESTINATION platforms)
# The service archive's database (SQLite, built into the driver).
install(FILES ${windows_prefix}/plugins/sqldrivers/qsqlite.dll DESTINATION sqldrivers)
# A workshop's shared archive: Qt's PostgreSQL driver, libpq and OpenSSL's two libraries (TLS).
set(windows_postgresql "${VELMORA_WINDOWS_POSTGRESQL}")
file(GLOB windows_openssl_dlls "${windows_postgresql}/bin/libcrypto-*.dll" "${windows_postgresql}/bin/libssl-*.dll")
list(LENGTH windows_openssl_dlls windows_openssl_count)
if(NOT windows_openssl_count EQUAL 2)
  message(FATAL_ERROR "${windows_postgresql}/bin holds no OpenSSL pair (libcrypto, libssl): ${windows_openssl_dlls}")
endif()
install(FILES ${windows_postgresql}/bin/libpq.dll ${windows_openssl_dlls} DESTINATION .)
install(FILES ${windows_postgresql}/plugins/sqldrivers/qsqlpsql.dll DESTINATION sqldrivers)
# The native look of buttons and boxes on Windows 10 and 11.
install(DIRECTORY ${windows_prefix}/plugins/styles DESTINATION . FILES_MATCHING PATTERN "*.dll")
install(FILES ${VELMORA_QT_POLISH_TRANSLATION} DESTINATION translations)
install(FILES ${PROJECT_SOURCE_DIR}/data/copyright DESTINATION . RENAME copyright.txt)

# The fonts velmora-cli draws its report with: its offscreen platform asks Windows for none and
# takes those in fonts/ beside the programs (Debian's fonts-dejavu-core, with their licence).
set(VELMORA_REPORT_FONTS_DIR /usr/share/fonts/truetype/dejavu CACHE PATH
    "Folder with DejaVuSans.ttf and DejaVuSans-Bold.ttf, carried by the Windows copy")
set(VELMORA_REPORT_FONTS_LICENCE /usr/share/doc/fonts-dejavu-core/copyright CACHE FILEPATH
    "The licence of the carried fonts")
foreach(font_file ${VELMORA_REPORT_FONTS_DIR}/DejaVuSans.ttf ${VELMORA_REPORT_FONTS_DIR}/DejaVuSans-Bold.ttf
                  ${VELMORA_REPORT_FONTS_LICENCE})
  if(NOT EXISTS ${font_file})
    message(FATAL_ERROR "The Windows copy carries ${font_file}, which is missing (Debian's fonts-dejavu-core)")
  endif()
endforeach()
install(FILES ${VELMORA_REPORT_FONTS_DIR}/DejaVuSans.ttf ${VELMORA_REPORT_FONTS_DIR}/DejaVuSans-Bold.ttf DESTINATION fonts)
install(FILES ${VELMORA_REPORT_FONTS_LICENCE} DESTINATION fonts RENAME DejaVu-licencja.txt)
