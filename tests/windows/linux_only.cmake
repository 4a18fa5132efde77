# The suite on Windows (under Wine): each test executable is one CTest test that runs all its
# cases in one process (a Wine process per case would spend the run starting Wine), labelled
# with the executable's name as on Linux. Cases about Linux itself are left out by name, each
# with its reason; the list is written to linux-only-tests.txt in the build folder, and
# scripts/test-windows prints it.
#
# Entries: "<executable>|<gtest pattern>|<reason>"; a reason holds no semicolon (CMake splits lists
# there).
set(velmora_linux_only_tests
  # FIFOs, device nodes and /proc files where a file is expected: Windows has none of them.
  "access_tests|Kinds/NotAPasswordFileTest.*/Fifo:Kinds/NotAPasswordFileTest.*/Device|a FIFO and a device node where the password file should be: Linux files"
  "access_tests|PasswordFileTest.ReadErrorPartWayNeverGivesAPartialPassword|a file whose every read fails (a link to /proc/self/mem): Linux's /proc"
  "settings_tests|Kinds/NotASettingsFileTest.*/Fifo:Kinds/NotASettingsFileTest.*/Device:Kinds/NotASettingsFileTest.*/ProcEntryOfSizeZero|a FIFO, a device node and a /proc entry as settings files: Linux files"
  "ui_state_tests|UiStateFileTest.AnythingButARegularFileGivesNothingWithoutWaiting|a FIFO and a device node as Velmora.ini: Linux files"
  "e2e_tests|WindowStateTest.IniThatIsNotAFileGivesTheDefaultsAndIsReplacedAtClose:WindowStateTest.PasswordFileThatIsNotAFileEndsTheStartWithoutWaiting|a FIFO as Velmora.ini and as Tarnopas.bin: Linux files"
  "e2e_tests|SettingsFilesE2eTest.WhatIsNotAFileIsRefusedAndThePagesKeepTheirEdits|/dev/zero and /proc/self/status opened as settings files: Linux files"
  # A folder that takes no new file while its files stay writable (a shared installation) is made
  # with the folder's permissions and setfsuid; Wine run by root writes anywhere.
  "access_tests|PasswordFileTest.FolderThatTakesNoNewFileGetsTheFileRewrittenInPlace|a folder that takes no new file: made with permissions and setfsuid (Linux)"
  "ui_state_tests|UiStateFileTest.FolderThatTakesNoNewFile*|a folder that takes no new file: made with permissions and setfsuid (Linux)"
  "settings_tests|SettingsFileTest.FolderThatTakesNoNewFile*|a folder that takes no new file: made with permissions and setfsuid (Linux)"
  "e2e_tests|WindowStateTest.ClosingInAFolderThatTakesNoNewFileStillKeepsPositionAndChangedPassword:WindowStateTest.FirstRunThatCannotCreateTheIniSaysSoInTheStatusLine:InstalledFilesTest.ReadOnlyExecutableFolderKeepsFilesInTheConfigurationFolder:InstalledFilesTest.PasswordFileInTheConfigurationFolderIsNeverReplaced:InstalledFilesTest.NoInstalledDefaultEndsTheStartNamingTheConfigurationFolder|a folder that takes no new file: made with permissions and setfsuid (Linux)"
  # Not built on Windows.
  "settings_tests|SettingsFileTest.FailedSaveLeavesTheOldFileAsItWas|not built: a full disk stood in for by a file-size limit (setrlimit, SIGXFSZ)"
  "cli_tests|CliTest.NoCommandWritesOverItsOwnInput:CliTest.AnOutputThatIsNotARegularFileIsRefusedAndKept:CliTest.FileNamesAreTakenByteForByte|not built: symbolic links, FIFOs, /dev/null and file names as bytes (Linux), Windows has its own cases"
  "cli_process_tests|CliProcessTest.AFileNameThatIsNotUtf8IsWrittenAsGiven:CliProcessTest.AnInterruptedPasswordPromptLeavesTheEchoOn|not built: file names as bytes and a pseudo-terminal (Linux)"
  "hid_tests|HidapiBackend.*:HidapiDevice.*:HidapiDeviceReader.*:OpenErrorMessage.MissingRights*:OpenErrorMessage.TheInstallCommand*:OpenErrorMessage.OtherFailuresShowTheSystemText:OpenErrorMessage.PathIsTakenLiterally:UdevRule.*|not built: the hidraw reader on pseudo-terminal nodes, udev and its rule (Linux), the Windows reader, notices and error texts have their own cases"
  # Unix absolute paths as archive locations.
  "archive_tests|ParseLocationTest.LocationTextReadsBackAsTheSameLocation:Texts/ParseLocationTest.AcceptsOrRefusesWithAReason/SqliteAbsolutePath:Texts/ParseLocationTest.AcceptsOrRefusesWithAReason/SqlitePathWithColonsAndBlanksKept:Sources/ResolveLocationTest.OptionThenEnvironmentThenIniThenDefault/IniSetting:Sources/ResolveLocationTest.OptionThenEnvironmentThenIniThenDefault/BlankOptionFallsThrough|Unix absolute paths as archive locations: Windows makes them drive paths"
  "e2e_tests|WindowArchiveChoiceTest.TheOptionThenTheEnvironmentThenTheIniThenTheDataFolder|Unix absolute paths as archive locations: Windows makes them drive paths"
  # Where the user's data folder is.
  "cli_archive_process_tests|CliArchiveTest.WhereTheArchiveIsComesFromTheOptionTheEnvironmentOrTheUsersDataFolder|the user's data folder given to the program through XDG_DATA_HOME (Linux): Windows asks the system for it"
  # Windows' own file semantics.
  "ui_state_tests|UiStateFileTest.ReplacesTheFileInsteadOfRewritingIt|Windows replaces no file that another handle holds open (Qt opens files without FILE_SHARE_DELETE)"
)

set(velmora_skip_report "${CMAKE_BINARY_DIR}/linux-only-tests.txt")
file(WRITE "${velmora_skip_report}" "")
foreach(entry IN LISTS velmora_linux_only_tests)
  string(REPLACE "|" ";" parts "${entry}")
  list(GET parts 0 exe)
  list(GET parts 1 pattern)
  list(GET parts 2 reason)
  file(APPEND "${velmora_skip_report}" "${exe}: ${pattern}\n    ${reason}\n")
endforeach()

# velmora_add_windows_test(<executable> <environment>)
function(velmora_add_windows_test name environment)
  set(skipped "")
  foreach(entry IN LISTS velmora_linux_only_tests)
    string(REPLACE "|" ";" parts "${entry}")
    list(GET parts 0 exe)
    list(GET parts 1 pattern)
    if(exe STREQUAL name)
      list(APPEND skipped "${pattern}")
    endif()
  endforeach()
  set(filter "")
  if(skipped)
    list(JOIN skipped ":" filter)
    set(filter "--gtest_filter=-${filter}")
  endif()
  add_test(NAME ${name} COMMAND ${name} --gtest_brief=1 ${filter})
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "${environment}" LABELS ${name})
  # Executables that start many Wine processes (the command line as a script runs it, each run
  # recording into its archive) or drive the window through many cases take longer than the
  # suite's default allows on a busy machine.
  if(name MATCHES "^(cli_archive_process_tests|e2e_tests)$")
    set_tests_properties(${name} PROPERTIES TIMEOUT 1200)
  endif()
endfunction()
