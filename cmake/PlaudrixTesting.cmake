# Test helpers shared by both build trees. The tree's platform file (PlaudrixHost.cmake or
# PlaudrixWin32.cmake) provides GoogleTest as PLAUDRIX_GTEST_MAIN; the win32 tree's tests link
# the crash guard of the Wine rig (rig/).
#
# plaudrix_add_test(NAME name SOURCES a.cpp ... [LIBS lib ...] [ARGS arg ...]
#                   [TIMEOUT seconds])
#   A GoogleTest executable, run with ARGS. On the host tree it runs natively
#   (under the sanitizers), one ctest test per GoogleTest test. On the win32
#   tree it runs under Wine as one ctest test (never beside another one), with
#   the crash guard linked in; it passes only on GoogleTest's own verdict and
#   exit code 0. TIMEOUT (default 120 s on win32) bounds one run.
#
# plaudrix_program_path(out_var target)
# plaudrix_file_path(out_var path)
#   The path of a built program (a target) or of a file, in the form the tree's
#   test programs open it: under Wine "Z:/abs/path" (drive Z: is the Linux
#   root), on the host the plain path. For ARGS of end-to-end tests.

function(plaudrix_add_test)
    cmake_parse_arguments(T "" "NAME;TIMEOUT" "SOURCES;LIBS;ARGS" ${ARGN})
    add_executable(${T_NAME} ${T_SOURCES})
    target_link_libraries(${T_NAME} PRIVATE plaudrix_source_root ${T_LIBS} ${PLAUDRIX_GTEST_MAIN})
    if(PLAUDRIX_HOST)
        set(discover_properties)
        if(T_TIMEOUT)
            set(discover_properties PROPERTIES TIMEOUT ${T_TIMEOUT})
        endif()
        gtest_discover_tests(${T_NAME} EXTRA_ARGS ${T_ARGS} DISCOVERY_TIMEOUT 30
                             ${discover_properties})
    else()
        if(NOT T_TIMEOUT)
            set(T_TIMEOUT 120)
        endif()
        target_link_libraries(${T_NAME} PRIVATE plaudrix_wine_crash_guard)
        plaudrix_add_wine_test(${T_NAME} ${T_TIMEOUT} ${T_ARGS})
    endif()
endfunction()

# plaudrix_wine_test_verdict(test timeout [failure_pattern ...])
#   The rules of every test that runs a GoogleTest program under Wine: it passes on GoogleTest's
#   verdict, and fails on a failed test, a non-zero exit code (wine-run.sh reports it), any
#   further failure pattern given, or the timeout; it never runs beside another test.
function(plaudrix_wine_test_verdict test timeout)
    set(failures "\\[  FAILED  \\]" "wine-run: .* exited with code" ${ARGN})
    set_tests_properties(${test} PROPERTIES
        PASS_REGULAR_EXPRESSION "\\[  PASSED  \\]"
        FAIL_REGULAR_EXPRESSION "${failures}"
        TIMEOUT ${timeout}
        RUN_SERIAL ON)
endfunction()

# A GoogleTest executable run under Wine (the tree's emulator, scripts/wine-run.sh).
function(plaudrix_add_wine_test target timeout)
    add_test(NAME ${target} COMMAND ${target} ${ARGN})
    plaudrix_wine_test_verdict(${target} ${timeout})
endfunction()

# plaudrix_add_9x_test(NAME name TEST target [ARGS arg ...] [WINDOWS window ...]
#                      [TIMEOUT seconds])
#   Runs the end-to-end test program `target` once more with the prefix's Windows version set
#   to Windows 98 (scripts/wine-9x.sh): the programs take their Windows 9x path, and the run
#   fails where they call a W function that Windows 9x only stubs, or where the trace shows
#   one of WINDOWS (a title, or "OWNER > TITLE") not made through CreateWindowExA. The trace
#   is left in <name>.trace beside the test's build files.
function(plaudrix_add_9x_test)
    cmake_parse_arguments(T "" "NAME;TEST;TIMEOUT" "ARGS;WINDOWS" ${ARGN})
    if(NOT T_TIMEOUT)
        set(T_TIMEOUT 300)
    endif()
    set(windows)
    foreach(window IN LISTS T_WINDOWS)
        list(APPEND windows --window ${window})
    endforeach()
    add_test(NAME ${T_NAME}
        COMMAND bash ${CMAKE_SOURCE_DIR}/scripts/wine-9x.sh ${CMAKE_BINARY_DIR}
                ${CMAKE_CURRENT_BINARY_DIR}/${T_NAME}.trace $<TARGET_FILE:rufmeter>
                $<TARGET_FILE:installer> ${windows} -- $<TARGET_FILE:${T_TEST}> ${T_ARGS})
    plaudrix_wine_test_verdict(${T_NAME} ${T_TIMEOUT} "wine-9x: ")
endfunction()

function(plaudrix_program_path out_var target)
    plaudrix_platform_path(path "$<TARGET_FILE:${target}>")
    set(${out_var} "${path}" PARENT_SCOPE)
endfunction()

function(plaudrix_file_path out_var path)
    get_filename_component(absolute "${path}" ABSOLUTE)
    plaudrix_platform_path(path "${absolute}")
    set(${out_var} "${path}" PARENT_SCOPE)
endfunction()

function(plaudrix_platform_path out_var path)
    if(PLAUDRIX_WIN32)
        set(path "Z:${path}")
    endif()
    set(${out_var} "${path}" PARENT_SCOPE)
endfunction()
