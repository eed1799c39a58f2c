# The host tree's platform set-up (the build machine's g++), included before any module.

option(PLAUDRIX_SANITIZE "Build the host tree with ASan and UBSan" ON)
if(PLAUDRIX_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer
                        -fno-sanitize-recover=all)
    add_link_options(-fsanitize=address,undefined)
endif()

# The system's GoogleTest.
find_package(GTest REQUIRED)
include(GoogleTest)
set(PLAUDRIX_GTEST_MAIN GTest::gtest_main)
