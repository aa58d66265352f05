# The texts of the code and the English catalogue.
#
# resources/tr_en.ts is kept in step with the code by lupdate:
#   cmake --build build --target lupdate
# adds every new text (unfinished, for its English to be written) and drops
# those the code no longer has; the English itself is written by hand. The
# Chinese catalogue carries no translations (the Chinese source texts show as
# written), so lupdate leaves it alone.
#
# Every build also extracts the texts into the build tree
# (translations/extracted.ts), so that a test can check that each one has its
# English without running a tool of its own. lupdate, like lrelease, is a tool
# of the build host.

set(PANEL_TEXT_SOURCE_DIRS ${CMAKE_SOURCE_DIR}/resources ${CMAKE_SOURCE_DIR}/src/widget)
set(PANEL_EXTRACTED_TEXTS ${CMAKE_BINARY_DIR}/translations/extracted.ts)

function(panel_translations)
    set(text_sources)
    foreach(dir IN LISTS PANEL_TEXT_SOURCE_DIRS)
        file(GLOB_RECURSE found CONFIGURE_DEPENDS ${dir}/*.qml ${dir}/*.js ${dir}/*.cpp ${dir}/*.h ${dir}/*.ui)
        list(APPEND text_sources ${found})
    endforeach()
    set(lupdate_options -locations none -no-obsolete -silent)

    add_custom_target(lupdate
        COMMAND Qt5::lupdate ${lupdate_options} ${PANEL_TEXT_SOURCE_DIRS} -ts ${CMAKE_SOURCE_DIR}/resources/tr_en.ts
        WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
        COMMENT "Updating resources/tr_en.ts from the texts of the code"
        VERBATIM)

    # lupdate merges into an existing file; start from none so that the
    # extraction holds exactly what the code has.
    add_custom_command(OUTPUT ${PANEL_EXTRACTED_TEXTS}
        COMMAND ${CMAKE_COMMAND} -E remove -f ${PANEL_EXTRACTED_TEXTS}
        COMMAND Qt5::lupdate ${lupdate_options} ${PANEL_TEXT_SOURCE_DIRS} -ts ${PANEL_EXTRACTED_TEXTS}
        DEPENDS ${text_sources}
        WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
        COMMENT "Extracting the texts of the code"
        VERBATIM)
    add_custom_target(panel_extracted_texts ALL DEPENDS ${PANEL_EXTRACTED_TEXTS})
endfunction()
