# resources/ is the resource tree exactly as it appears under qrc:/. The .qrc is
# generated from the folder so a path in the code is always a path in the repo.
# Translation sources (*.ts) are compiled to .qm files at the root of the tree.
#
# Pictures are not committed: artwork/manifest.txt maps each fixed resource
# path to an SVG source, a pixel size and a state colour, and artwork-render
# draws them at build time into ${CMAKE_BINARY_DIR}/resources/, whose files
# join the same .qrc under their resource paths. A change to a source, the
# palette or the manifest renders them again.
#
# The same tool writes the palette as the QML singleton Theme.qml at the root
# of the tree (declared in resources/qmldir), so that screens and pictures
# name their colours from one file.
#
# When cross-compiling, the renderer must run on the build host: build
# tools/artwork-render on its own for the host and pass its path in
# PANEL_ARTWORK_RENDER.
set(PANEL_ARTWORK_RENDER "" CACHE FILEPATH "Host-built artwork-render to use instead of building it (cross builds)")

function(_panel_xml_escape text out_var)
    string(REPLACE "&" "&amp;" text "${text}")
    string(REPLACE "\"" "&quot;" text "${text}")
    string(REPLACE "<" "&lt;" text "${text}")
    set(${out_var} "${text}" PARENT_SCOPE)
endfunction()

# Reads the manifest's resource paths and sources. The renderer checks every
# field in detail; this only needs what the build graph depends on, and stops
# the configuration at a line it cannot use.
function(_panel_read_artwork_manifest art_dir out_paths out_sources)
    set(manifest ${art_dir}/manifest.txt)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${manifest})
    file(READ ${manifest} text)
    string(REPLACE ";" "\\;" text "${text}")
    string(REPLACE "\n" ";" lines "${text}")
    set(paths)
    set(sources)
    set(line_number 0)
    foreach(line IN LISTS lines)
        math(EXPR line_number "${line_number} + 1")
        string(STRIP "${line}" line)
        if(line STREQUAL "" OR line MATCHES "^#")
            continue()
        endif()
        string(REGEX MATCHALL "\"[^\"]*\"|[^ \t\"]+" fields "${line}")
        list(LENGTH fields count)
        string(REGEX REPLACE "\"[^\"]*\"|[^ \t\"]+|[ \t]" "" leftover "${line}")
        # An animation (".gif") carries its frame time as one more field.
        set(max_count 4)
        if(line MATCHES "^\"?[^ \t\"]*\\.gif\"?[ \t]")
            set(max_count 5)
        endif()
        if(count LESS 3 OR count GREATER max_count OR NOT leftover STREQUAL "")
            message(FATAL_ERROR "${manifest}:${line_number}: malformed line, expected "
                "<resource path> <svg source> <W>x<H> [<state>]: ${line}")
        endif()
        list(GET fields 0 path)
        list(GET fields 1 source_field)
        string(REGEX REPLACE "^\"(.*)\"$" "\\1" path "${path}")
        string(REGEX REPLACE "^\"(.*)\"$" "\\1" source_field "${source_field}")
        # The frames of an animation are joined by "+".
        string(REPLACE "+" ";" frame_sources "${source_field}")
        foreach(source IN LISTS frame_sources)
            if(NOT EXISTS ${art_dir}/${source} OR IS_DIRECTORY ${art_dir}/${source})
                message(FATAL_ERROR "${manifest}:${line_number}: source \"${source}\" not found in ${art_dir}")
            endif()
            list(APPEND sources ${art_dir}/${source})
        endforeach()
        if("${path}" IN_LIST paths)
            message(FATAL_ERROR "${manifest}:${line_number}: resource path \"${path}\" is listed twice")
        endif()
        list(APPEND paths "${path}")
    endforeach()
    list(REMOVE_DUPLICATES sources)
    set(${out_paths} "${paths}" PARENT_SCOPE)
    set(${out_sources} "${sources}" PARENT_SCOPE)
endfunction()

# The command that runs artwork-render, and what a rule running it depends on.
function(_panel_render_command out_command out_depends)
    if(PANEL_ARTWORK_RENDER)
        set(command ${PANEL_ARTWORK_RENDER})
        set(depends ${PANEL_ARTWORK_RENDER})
    elseif(CMAKE_CROSSCOMPILING)
        message(FATAL_ERROR "Cross-compiling: the artwork renderer must run on the build host. Build it with\n"
            "  cmake -S ${CMAKE_SOURCE_DIR}/tools/artwork-render -B <host dir> && cmake --build <host dir>\n"
            "and configure again with -DPANEL_ARTWORK_RENDER=<host dir>/artwork-render")
    else()
        set(command $<TARGET_FILE:artwork-render>)
        set(depends artwork-render)
        if(PANEL_SANITIZE OR PANEL_FUZZ)
            # The renderer carries the sanitizers like everything else, and
            # LeakSanitizer would fail the build on what Qt keeps until exit.
            set(command ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0 $<TARGET_FILE:artwork-render>)
        endif()
    endif()
    set(${out_command} ${command} PARENT_SCOPE)
    set(${out_depends} ${depends} PARENT_SCOPE)
endfunction()

function(panel_resources out_var)
    set(res_dir ${CMAKE_SOURCE_DIR}/resources)
    set(art_dir ${CMAKE_SOURCE_DIR}/artwork)
    set(art_out ${CMAKE_BINARY_DIR}/resources)

    file(GLOB_RECURSE res_files CONFIGURE_DEPENDS RELATIVE ${res_dir} ${res_dir}/*)
    list(FILTER res_files EXCLUDE REGEX "\\.ts$")
    list(FILTER res_files EXCLUDE REGEX "(^|/)\\.")

    file(GLOB ts_files CONFIGURE_DEPENDS ${res_dir}/*.ts)
    set(qm_files)
    if(ts_files)
        set_source_files_properties(${ts_files} PROPERTIES OUTPUT_LOCATION ${CMAKE_BINARY_DIR}/translations)
        qt5_add_translation(qm_files ${ts_files})
    endif()

    _panel_read_artwork_manifest(${art_dir} art_paths art_sources)
    set(art_pngs)
    foreach(path IN LISTS art_paths)
        if(path IN_LIST res_files)
            message(FATAL_ERROR "resources/${path} is committed and also rendered from artwork/manifest.txt; "
                "keep only the manifest line")
        endif()
        list(APPEND art_pngs "${art_out}/${path}")
    endforeach()

    set(qrc_text "<!DOCTYPE RCC><RCC version=\"1.0\">\n<qresource prefix=\"/\">\n")
    set(res_abs_files)
    foreach(f IN LISTS res_files)
        _panel_xml_escape("${f}" alias)
        _panel_xml_escape("${res_dir}/${f}" file)
        string(APPEND qrc_text "    <file alias=\"${alias}\">${file}</file>\n")
        list(APPEND res_abs_files "${res_dir}/${f}")
    endforeach()
    foreach(path IN LISTS art_paths)
        _panel_xml_escape("${path}" alias)
        _panel_xml_escape("${art_out}/${path}" file)
        string(APPEND qrc_text "    <file alias=\"${alias}\">${file}</file>\n")
    endforeach()
    set(theme_qml ${art_out}/Theme.qml)
    string(APPEND qrc_text "    <file alias=\"Theme.qml\">${theme_qml}</file>\n")
    foreach(qm IN LISTS qm_files)
        get_filename_component(qm_name ${qm} NAME)
        string(APPEND qrc_text "    <file alias=\"${qm_name}\">${qm}</file>\n")
    endforeach()
    string(APPEND qrc_text "</qresource>\n</RCC>\n")

    # Written at configure time, and only when it changes, so that rcc runs
    # again only when the file list does or a listed file changes.
    set(qrc ${CMAKE_BINARY_DIR}/panel_resources.qrc)
    file(WRITE ${qrc}.new "${qrc_text}")
    configure_file(${qrc}.new ${qrc} COPYONLY)

    _panel_render_command(render_command render_depends)
    add_custom_command(OUTPUT ${theme_qml}
        COMMAND ${render_command} --theme ${art_dir} ${theme_qml}
        DEPENDS ${render_depends} ${art_dir}/palette.txt
        COMMENT "Writing the palette as the Theme singleton"
        VERBATIM)
    if(art_pngs)
        add_custom_command(OUTPUT ${art_pngs}
            COMMAND ${render_command} ${art_dir} ${art_out}
            DEPENDS ${render_depends} ${art_dir}/manifest.txt ${art_dir}/palette.txt ${art_sources}
            COMMENT "Rendering the artwork into the resource tree"
            VERBATIM)
    endif()

    set(rcc_source ${CMAKE_BINARY_DIR}/qrc_panel_resources.cpp)
    add_custom_command(OUTPUT ${rcc_source}
        COMMAND Qt5::rcc --name panel_resources --output ${rcc_source} ${qrc}
        MAIN_DEPENDENCY ${qrc}
        DEPENDS ${res_abs_files} ${qm_files} ${art_pngs} ${theme_qml}
        VERBATIM)
    set(${out_var} ${rcc_source} ${qm_files} PARENT_SCOPE)
endfunction()

# The C++ side of the palette: palette.h, one QRgb constant per palette name
# (namespace Palette) for the program's own drawing code; and the compact
# model's forms, whose style sheets name palette colours as @name@ and are
# filled in by artwork-render before uic reads them, so that a colour of the
# widget UI is defined in the palette only. Returns the generated headers;
# their folder is ${CMAKE_BINARY_DIR}/palette.
function(panel_palette_sources out_var)
    set(art_dir ${CMAKE_SOURCE_DIR}/artwork)
    set(out_dir ${CMAKE_BINARY_DIR}/palette)
    _panel_render_command(render_command render_depends)

    set(header ${out_dir}/palette.h)
    add_custom_command(OUTPUT ${header}
        COMMAND ${render_command} --header ${art_dir} ${header}
        DEPENDS ${render_depends} ${art_dir}/palette.txt
        COMMENT "Writing the palette as C++ constants"
        VERBATIM)

    set(generated ${header})
    file(GLOB forms CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/widget/*.ui)
    foreach(form IN LISTS forms)
        get_filename_component(name ${form} NAME)
        get_filename_component(base ${form} NAME_WE)
        set(filled ${out_dir}/forms/${name})
        set(ui_header ${out_dir}/ui_${base}.h)
        add_custom_command(OUTPUT ${filled}
            COMMAND ${render_command} --fill ${art_dir} ${form} ${filled}
            DEPENDS ${render_depends} ${art_dir}/palette.txt ${form}
            COMMENT "Filling the palette into ${name}"
            VERBATIM)
        add_custom_command(OUTPUT ${ui_header}
            COMMAND Qt5::uic -o ${ui_header} ${filled}
            DEPENDS ${filled}
            VERBATIM)
        list(APPEND generated ${ui_header})
    endforeach()
    set(${out_var} ${generated} PARENT_SCOPE)
endfunction()
