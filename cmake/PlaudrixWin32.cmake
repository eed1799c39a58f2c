# The win32 tree's platform set-up (MinGW-w64 for i686, see mingw-w64.cmake), included before any
# module; also the set-up of the programs tree inside it (mingw-w64-win32-threads.cmake).

# The programs are built for size: only what they use of their own code and of the statically
# linked run-time ends up in the file. They need no DLL beside them but the system's.
add_compile_options(-Os -ffunction-sections -fdata-sections)
add_link_options(-Wl,--gc-sections -static -static-libgcc -static-libstdc++)
# Windows 95 and NT 4.0 start no program that asks for a later subsystem or system version.
add_link_options(-Wl,--major-subsystem-version,4,--minor-subsystem-version,0
                 -Wl,--major-os-version,4,--minor-os-version,0)

# Resource scripts are UTF-8, like every other source (each also says so itself).
enable_language(RC)
set(CMAKE_RC_FLAGS "${CMAKE_RC_FLAGS} -c65001")

if(PLAUDRIX_PROGRAMS_TREE)
    # Only the programs are built here (PLAUDRIX_SHIPPED_TARGETS); the tests, declared all the
    # same, are built and run by the win32 tree around this one. The programs run on one
    # thread: their function-local statics need no lock.
    add_compile_options($<$<COMPILE_LANGUAGE:CXX>:-fno-threadsafe-statics>)
    # Nothing in the programs catches an exception but the window procedure's guard, which ends
    # the program, and their run-time (toolkit/win32/program_runtime.cpp) ends it so at once
    # where the library reports a failure. So they are built without exceptions and without
    # unwind tables: the exception handling of the run-time and the tables of every function
    # stay out of the files. A check in the library's headers that would throw instead (std::get
    # of the other alternative, value() of an empty optional) aborts with the C run-time's own
    # message, so the programs' code reads variants and optionals after testing them.
    add_compile_options($<$<COMPILE_LANGUAGE:CXX>:-fno-exceptions> -fno-asynchronous-unwind-tables)
    # Each program is optimised for size as one whole at its link, its own code and the parts
    # of the libraries' headers that it uses: what is never called goes, what is called once
    # is folded in. The link compiles the code anew and so is given the options above too;
    # it runs in one partition, as GCC 12 breaks down on this code when it splits the work.
    add_compile_options(-flto)
    add_link_options(-flto -flto-partition=one -Os -fno-exceptions -fno-asynchronous-unwind-tables)
    return()
endif()

# GoogleTest built from Debian's sources with the cross compiler.
set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
set(PLAUDRIX_GTEST_MAIN gtest_main)

# The programs as shipped, built in the programs tree (build/win32/programs) with the
# win32-threads compiler at every build of this tree; the medium is written there.
include(ExternalProject)
set(PLAUDRIX_SHIPPED_TARGETS rufmeter installer meter_help_beside_program meter_help_dist
                             bare_window failing_program)
set(PLAUDRIX_PROGRAMS_DIR ${CMAKE_BINARY_DIR}/programs)
ExternalProject_Add(shipped_programs
    SOURCE_DIR ${CMAKE_CURRENT_LIST_DIR}/..
    BINARY_DIR ${PLAUDRIX_PROGRAMS_DIR}
    CMAKE_GENERATOR ${CMAKE_GENERATOR}
    CMAKE_ARGS -DCMAKE_TOOLCHAIN_FILE=${CMAKE_CURRENT_LIST_DIR}/mingw-w64-win32-threads.cmake
               -DCMAKE_BUILD_TYPE=${CMAKE_BUILD_TYPE} -DPLAUDRIX_PROGRAMS_TREE=ON
    BUILD_COMMAND ${CMAKE_COMMAND} --build <BINARY_DIR> -j 4 --target ${PLAUDRIX_SHIPPED_TARGETS}
    INSTALL_COMMAND ""
    BUILD_ALWAYS ON)

# plaudrix_shipped_program(target file)
#   In the win32 tree: `target` stands for the programs tree's `file` (a path inside that tree),
#   built before anything that depends on the target. The programs tree defines the target
#   itself.
function(plaudrix_shipped_program target file)
    add_executable(${target} IMPORTED GLOBAL)
    set_target_properties(${target} PROPERTIES IMPORTED_LOCATION ${PLAUDRIX_PROGRAMS_DIR}/${file})
    add_dependencies(${target} shipped_programs)
endfunction()
