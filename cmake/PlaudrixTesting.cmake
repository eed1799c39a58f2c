# Test helpers shared by both build trees.
#
# plaudrix_add_test(NAME name SOURCES a.cpp ... [LIBS lib ...])
#   A GoogleTest executable; on the host tree it runs natively (under the
#   sanitizers), on the win64 tree under Wine.

if(PLAUDRIX_HOST)
    find_package(GTest REQUIRED)
    include(GoogleTest)
    set(PLAUDRIX_GTEST_MAIN GTest::gtest_main)
endif()

function(plaudrix_add_test)
    cmake_parse_arguments(T "" "NAME" "SOURCES;LIBS" ${ARGN})
    add_executable(${T_NAME} ${T_SOURCES})
    target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} ${PLAUDRIX_GTEST_MAIN})
    if(PLAUDRIX_HOST)
        gtest_discover_tests(${T_NAME} DISCOVERY_TIMEOUT 30)
    else()
        plaudrix_add_wine_test(${T_NAME})
    endif()
endfunction()

if(PLAUDRIX_WIN64)
    enable_language(RC)
    set(CMAKE_RC_FLAGS "${CMAKE_RC_FLAGS} -c1252")
    add_link_options(-static -static-libgcc -static-libstdc++)
    set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
    set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
    add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
    set(PLAUDRIX_GTEST_MAIN gtest_main)

    # A GoogleTest executable run under Wine; it passes only on GoogleTest's own verdict.
    function(plaudrix_add_wine_test target)
        add_test(NAME ${target} COMMAND ${target})
        set_tests_properties(${target} PROPERTIES PASS_REGULAR_EXPRESSION "\\[  PASSED  \\]"
                                                  FAIL_REGULAR_EXPRESSION "\\[  FAILED  \\]")
    endfunction()
endif()
