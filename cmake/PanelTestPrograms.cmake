# panel_test_program(<out var> <executable target>)
# The path under which tests start one of the project's programs as a child
# process. In a cross build the kernel cannot execute the target's programs, so
# the tests get a small script in its place that runs the program through the
# emulator. The scripts keep the build tree's layout under emulated/, so a path
# a test derives from another one still leads to a script. (Cross builds need
# CMake 3.24 or later, for the path expression.)
function(panel_test_program out_var target)
    if(NOT CMAKE_CROSSCOMPILING_EMULATOR)
        set(${out_var} "$<TARGET_FILE:${target}>" PARENT_SCOPE)
        return()
    endif()
    # Expressions rather than the target's properties, so that the target may
    # be defined after the caller.
    set(script "${CMAKE_BINARY_DIR}/emulated/$<PATH:RELATIVE_PATH,$<TARGET_FILE:${target}>,${CMAKE_BINARY_DIR}>")
    set(${out_var} ${script} PARENT_SCOPE)
    # Several callers may ask for the same program; its script is written once.
    get_property(generated GLOBAL PROPERTY PANEL_EMULATED_PROGRAMS)
    if(target IN_LIST generated)
        return()
    endif()
    set_property(GLOBAL APPEND PROPERTY PANEL_EMULATED_PROGRAMS ${target})
    list(JOIN CMAKE_CROSSCOMPILING_EMULATOR "\" \"" emulator)
    file(GENERATE OUTPUT ${script}
         CONTENT "#!/bin/sh\nexec \"${emulator}\" \"$<TARGET_FILE:${target}>\" \"$@\"\n"
         FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
endfunction()
