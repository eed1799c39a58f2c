# plaudrix_window_library(name SOURCES a.cpp ... [LIBS lib ...] [HEADLESS_LIBS lib ...]
#                         [WIN32_LIBS lib ...])
#   A program's window code, compiled once per toolkit backend into a library: `name`_headless
#   on the host tree, for the tests there; `name`_win32 on the win32 trees, for the program and
#   for its tests and measurements under Wine. LIBS are linked into both, HEADLESS_LIBS or
#   WIN32_LIBS into the one of that backend, beside the backend's toolkit.
function(plaudrix_window_library name)
    cmake_parse_arguments(W "" "" "SOURCES;LIBS;HEADLESS_LIBS;WIN32_LIBS" ${ARGN})
    if(PLAUDRIX_HOST)
        add_library(${name}_headless STATIC ${W_SOURCES})
        target_link_libraries(${name}_headless PUBLIC ${W_LIBS} ${W_HEADLESS_LIBS} toolkit_headless)
    else()
        add_library(${name}_win32 STATIC ${W_SOURCES})
        target_link_libraries(${name}_win32 PUBLIC ${W_LIBS} ${W_WIN32_LIBS} toolkit_win32)
    endif()
endfunction()
