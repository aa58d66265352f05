# panel_test_program(<out var> <executable target>)
# The path under which tests start one of the project's programs as a child
# process. In a cross build the kernel cannot execute the target's programs, so
# the tests get a small script in its place that runs the program through the
# emulator. The scripts keep the build tree's layout under emulated/, so a path
# a test derives from another one still leads to a script. (Cross builds need
# CMake 3.19 or later, for the scripts' permissions.)
function(panel_test_program out_var target)
    if(NOT CMAKE_CROSSCOMPILING_EMULATOR)
        set(${out_var} "$<TARGET_FILE:${target}>" PARENT_SCOPE)
        return()
    endif()
    get_target_property(target_dir ${target} BINARY_DIR)
    file(RELATIVE_PATH relative_dir ${CMAKE_BINARY_DIR} ${target_dir})
    set(script ${CMAKE_BINARY_DIR}/emulated/${relative_dir}/$<TARGET_FILE_NAME:${target}>)
    list(JOIN CMAKE_CROSSCOMPILING_EMULATOR "\" \"" emulator)
    file(GENERATE OUTPUT ${script}
         CONTENT "#!/bin/sh\nexec \"${emulator}\" \"$<TARGET_FILE:${target}>\" \"$@\"\n"
         FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
    set(${out_var} ${script} PARENT_SCOPE)
endfunction()
