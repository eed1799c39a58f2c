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
