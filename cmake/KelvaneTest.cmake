# kelvane_add_test(NAME SOURCES file... LIBRARIES target...)
# One QtTest executable, registered with CTest, run headless on a screen of
# 1600 x 1000 pixels at 96 dpi, which holds the main window as designed (the
# headless platform's own screen is smaller). A test that needs another screen
# sets QT_QPA_PLATFORM itself, with a file of tests/screens/.
function(kelvane_add_test name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBRARIES" ${ARGN})
    qt_add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE Qt6::Test ${ARG_LIBRARIES})
    # A test is one file and its moc: nothing for a unity build to share.
    set_target_properties(${name} PROPERTIES UNITY_BUILD OFF)
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen:configfile=${PROJECT_SOURCE_DIR}/tests/screens/large.json;ASAN_OPTIONS=detect_leaks=1;UBSAN_OPTIONS=print_stacktrace=1")
endfunction()
