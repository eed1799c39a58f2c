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
