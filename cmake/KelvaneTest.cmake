# kelvane_add_test(NAME SOURCES file... LIBRARIES target...)
# One QtTest executable, registered with CTest, run headless on a screen of
# 1600 x 1000 pixels at 96 dpi, which holds the main window as designed (the
# headless platform's own screen is smaller). A test that needs another screen
# sets QT_QPA_PLATFORM itself, with a file of tests/screens/.

# Every test parses the same Qt headers, which is most of its compile time.
# They are precompiled once for the tests of QtCore alone and once for those
# with widgets, and every test reuses one of the two. QtTest stays out: its
# headers depend on the test's own definitions.
file(WRITE "${CMAKE_BINARY_DIR}/kelvane_pch.cpp" "// the precompiled Qt headers of the tests\n")
add_library(kelvane_pch_core OBJECT "${CMAKE_BINARY_DIR}/kelvane_pch.cpp")
target_link_libraries(kelvane_pch_core PRIVATE Qt6::Core)
target_precompile_headers(kelvane_pch_core PRIVATE <QtCore>)
add_library(kelvane_pch_widgets OBJECT "${CMAKE_BINARY_DIR}/kelvane_pch.cpp")
target_link_libraries(kelvane_pch_widgets PRIVATE Qt6::Widgets)
target_precompile_headers(kelvane_pch_widgets PRIVATE <QtWidgets>)
set_target_properties(kelvane_pch_core kelvane_pch_widgets PROPERTIES UNITY_BUILD OFF)

# Whether the targets, or anything they link, bring Qt Widgets.
function(kelvane_links_widgets result)
    set(pending ${ARGN})
    set(seen "")
    set(found OFF)
    while(pending)
        list(POP_FRONT pending lib)
        string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" lib "${lib}")
        if(lib IN_LIST seen OR NOT TARGET "${lib}")
            continue()
        endif()
        list(APPEND seen "${lib}")
        if(lib STREQUAL "Qt6::Widgets")
            set(found ON)
            break()
        endif()
        get_target_property(links "${lib}" INTERFACE_LINK_LIBRARIES)
        if(links)
            list(APPEND pending ${links})
        endif()
    endwhile()
    set(${result} ${found} PARENT_SCOPE)
endfunction()

function(kelvane_add_test name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBRARIES" ${ARGN})
    qt_add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE Qt6::Test ${ARG_LIBRARIES})
    # A test is one file and its moc: nothing for a unity build to share.
    set_target_properties(${name} PROPERTIES UNITY_BUILD OFF)
    kelvane_links_widgets(widgets ${ARG_LIBRARIES})
    if(widgets)
        target_precompile_headers(${name} REUSE_FROM kelvane_pch_widgets)
    else()
        target_precompile_headers(${name} REUSE_FROM kelvane_pch_core)
    endif()
    # What automoc gathers for a test is empty (the test's file includes its
    # own moc): loading the precompiled headers for it cost more than a second
    # a test.
    set_source_files_properties("${CMAKE_CURRENT_BINARY_DIR}/${name}_autogen/mocs_compilation.cpp"
        TARGET_DIRECTORY ${name} PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen:configfile=${PROJECT_SOURCE_DIR}/tests/screens/large.json;ASAN_OPTIONS=detect_leaks=1;UBSAN_OPTIONS=print_stacktrace=1")
endfunction()
