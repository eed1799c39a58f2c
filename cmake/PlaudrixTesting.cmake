# Test helpers shared by both build trees.
#
# plaudrix_add_test(NAME name SOURCES a.cpp ... [LIBS lib ...] [ARGS arg ...]
#                   [TIMEOUT seconds])
#   A GoogleTest executable, run with ARGS. On the host tree it runs natively
#   (under the sanitizers), one ctest test per GoogleTest test. On the win64
#   tree it runs under Wine as one ctest test (never beside another one), with
#   the crash guard linked in; it passes only on GoogleTest's own verdict and
#   exit code 0. TIMEOUT (default 120 s on win64) bounds one run.
#
# plaudrix_program_path(out_var target_or_path)
#   The path of a built program (a target) or of a file, in the form the tree's
#   test programs open it: under Wine "Z:/abs/path" (drive Z: is the Linux
#   root), on the host the plain path. For ARGS of end-to-end tests.
#
# plaudrix_test_uses_help_file(target)
#   The test reads the built help file, whose path it gets as PLAUDRIX_HELP_FILE_PATH; the
#   file is built before the test, wherever its target is defined.

if(PLAUDRIX_HOST)
    find_package(GTest REQUIRED)
    include(GoogleTest)
    set(PLAUDRIX_GTEST_MAIN GTest::gtest_main)
endif()

function(plaudrix_add_test)
    cmake_parse_arguments(T "" "NAME;TIMEOUT" "SOURCES;LIBS;ARGS" ${ARGN})
    add_executable(${T_NAME} ${T_SOURCES})
    target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} ${PLAUDRIX_GTEST_MAIN})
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

function(plaudrix_test_uses_help_file target)
    plaudrix_program_path(path ${CMAKE_BINARY_DIR}/meter/help/qzhelp.hlp)
    target_compile_definitions(${target} PRIVATE PLAUDRIX_HELP_FILE_PATH="${path}")
    # The help file's target may be defined after the test's folder: looked up at the end
    # (EVAL puts the name into the deferred call now, not when it runs).
    cmake_language(EVAL CODE "cmake_language(DEFER DIRECTORY \"${CMAKE_SOURCE_DIR}\"
                   CALL plaudrix_depend_on_help_file \"${target}\")")
endfunction()

function(plaudrix_depend_on_help_file target)
    if(TARGET meter_help_file)
        add_dependencies(${target} meter_help_file)
    endif()
endfunction()

function(plaudrix_program_path out_var target_or_path)
    if(TARGET ${target_or_path})
        set(path "$<TARGET_FILE:${target_or_path}>")
    else()
        get_filename_component(path "${target_or_path}" ABSOLUTE)
    endif()
    if(PLAUDRIX_WIN64)
        set(path "Z:${path}")
    endif()
    set(${out_var} "${path}" PARENT_SCOPE)
endfunction()

if(PLAUDRIX_WIN64)
    enable_language(RC)
    set(CMAKE_RC_FLAGS "${CMAKE_RC_FLAGS} -c1252")
    add_link_options(-static -static-libgcc -static-libstdc++)
    set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
    set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
    add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
    set(PLAUDRIX_GTEST_MAIN gtest_main)

    # Ends a crashing test program with a non-zero exit code; link it into
    # helper programs of tests as well.
    add_library(plaudrix_wine_crash_guard OBJECT ${CMAKE_CURRENT_LIST_DIR}/wine_crash_guard.cpp)
    target_include_directories(plaudrix_wine_crash_guard INTERFACE ${CMAKE_CURRENT_LIST_DIR})

    # A GoogleTest executable run under Wine (the tree's emulator, scripts/wine-run.sh):
    # it passes on GoogleTest's verdict, and fails on a failed test, a non-zero
    # exit code (wine-run.sh reports it) or the timeout.
    function(plaudrix_add_wine_test target timeout)
        add_test(NAME ${target} COMMAND ${target} ${ARGN})
        set_tests_properties(
            ${target}
            PROPERTIES PASS_REGULAR_EXPRESSION "\\[  PASSED  \\]"
                       FAIL_REGULAR_EXPRESSION "\\[  FAILED  \\];wine-run: .* exited with code"
                       TIMEOUT ${timeout}
                       RUN_SERIAL ON)
    endfunction()

    enable_testing()
    add_subdirectory(${CMAKE_CURRENT_LIST_DIR}/rigtest ${CMAKE_BINARY_DIR}/rigtest)
endif()
