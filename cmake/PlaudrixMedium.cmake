# The installation medium, dist/ at the repository root, written by the programs tree
# inside the win32 tree.

set(PLAUDRIX_MEDIUM_DIR ${CMAKE_SOURCE_DIR}/dist)

# plaudrix_put_program_on_medium(target name)
#   After each build of `target`, puts its program on the medium as `name`, without its
#   symbols (they stay in the build tree's copy).
function(plaudrix_put_program_on_medium target name)
    set(medium_copy ${PLAUDRIX_MEDIUM_DIR}/${name})
    set(strip_medium_copy)
    if(CMAKE_STRIP)
        set(strip_medium_copy COMMAND ${CMAKE_STRIP} --strip-all ${medium_copy})
    endif()
    add_custom_command(TARGET ${target} POST_BUILD
        COMMAND ${CMAKE_COMMAND} -E make_directory ${PLAUDRIX_MEDIUM_DIR}
        COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:${target}> ${medium_copy}
        ${strip_medium_copy}
        COMMENT "Putting ${name} on the installation medium")
endfunction()

# The names of the medium's files and of their installed copies, written only here: the build
# puts the files on the medium under these names, and the programs get them from the header
# medium_files.h made from medium_files.h.in (target medium_file_names). The meter opens its
# help file under the name PLAUDRIX_METER_HELP; Windows does not tell it from the installed one.
set(PLAUDRIX_MEDIUM_PROGRAM Plaudrix.ex_)
set(PLAUDRIX_INSTALLED_PROGRAM Plaudrix.exe)
set(PLAUDRIX_MEDIUM_HELP QZhelp.hl_)
set(PLAUDRIX_INSTALLED_HELP QZhelp.hlp)
set(PLAUDRIX_DESCRIPTION file_id.diz)
set(PLAUDRIX_METER_HELP qzhelp.hlp)
configure_file(${CMAKE_CURRENT_LIST_DIR}/medium_files.h.in
               ${CMAKE_BINARY_DIR}/generated/medium_files.h @ONLY)
add_library(medium_file_names INTERFACE)
target_include_directories(medium_file_names INTERFACE ${CMAKE_BINARY_DIR}/generated)
