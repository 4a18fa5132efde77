# The suite on Windows (under Wine): each test executable is one CTest test that runs all its
# cases in one process (a Wine process per case would spend the run starting Wine), labelled
# with the executable's name as on Linux. Cases about Linux itself are left out by name, each
# with its reason; the list is written to linux-only-tests.txt in the build folder, and
# scripts/test-windows prints it.
#
# Entries: "<executable>|<gtest pattern>|<reason>".
set(velmora_linux_only_tests
  "access_tests|PasswordFileTest.*SharedInstallation*|a folder that takes no new files while its files stay writable: as root, Wine writes anywhere"
  "ui_state_tests|UiStateFileTest.*SharedInstallation*|a folder that takes no new files while its files stay writable: as root, Wine writes anywhere"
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
endfunction()
