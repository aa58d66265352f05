# Compiles the QML and JavaScript documents of resources/ ahead of time with
# Qt's QML cache generator, so that the engine takes each screen's compiled
# unit from the program instead of parsing and compiling its source at start.
# Without this, the first start after an installation or a firmware upgrade
# (an empty QML disk cache) compiles every screen on the board's processor.
#
# The sources stay in the resource tree, unchanged: code and tests read them
# under their qrc:/ paths, and the engine falls back to them should a unit not
# match the Qt the program runs with. Only documents of resources/ are
# compiled; anything else in the tree is compiled when it loads, as before.
#
# qmlcachegen is one of Qt's host tools, found beside rcc (/usr/lib/qt5/bin,
# also when cross-compiling). Its units hold the engine's bytecode, not
# machine code, so the host's tool serves the board's build of the same Qt
# release. Qt's own CMake helper for this (qtquick_compiler_add_resources)
# takes the documents out of the resource tree, which the tree's 1:1 mapping
# to qrc:/ paths does not allow.
function(panel_qml_cache out_var)
    set(res_dir ${CMAKE_SOURCE_DIR}/resources)
    set(unit_dir ${CMAKE_BINARY_DIR}/qmlcache)

    get_target_property(rcc Qt5::rcc IMPORTED_LOCATION)
    get_filename_component(qt_bin_dir ${rcc} DIRECTORY)
    find_program(PANEL_QMLCACHEGEN qmlcachegen HINTS ${qt_bin_dir} NO_DEFAULT_PATH)
    if(NOT PANEL_QMLCACHEGEN)
        message(FATAL_ERROR "qmlcachegen was not found in ${qt_bin_dir} (Debian: qtdeclarative5-dev-tools)")
    endif()

    file(GLOB_RECURSE documents CONFIGURE_DEPENDS RELATIVE ${res_dir} ${res_dir}/*.qml ${res_dir}/*.js)
    list(FILTER documents EXCLUDE REGEX "(^|/)\\.")

    set(units)
    set(qrc_text "<!DOCTYPE RCC><RCC version=\"1.0\">\n<qresource prefix=\"/\">\n")
    foreach(document IN LISTS documents)
        set(unit ${unit_dir}/${document}.cpp)
        # qmlcachegen writes into an existing folder only.
        get_filename_component(folder ${unit} DIRECTORY)
        file(MAKE_DIRECTORY ${folder})
        add_custom_command(OUTPUT ${unit}
            COMMAND ${PANEL_QMLCACHEGEN} --resource-path /${document} -o ${unit} ${res_dir}/${document}
            DEPENDS ${res_dir}/${document}
            COMMENT "Compiling qrc:/${document}"
            VERBATIM)
        list(APPEND units ${unit})
        _panel_xml_escape("${document}" alias)
        _panel_xml_escape("${res_dir}/${document}" file)
        string(APPEND qrc_text "    <file alias=\"${alias}\">${file}</file>\n")
    endforeach()
    string(APPEND qrc_text "</qresource>\n</RCC>\n")

    # The loader registers every unit with the engine, by resource path, from a
    # static initialiser. It reads the list from a resource file of its own:
    # the compiled documents only, never handed to rcc. The mapping names the
    # resource tree's rcc name (panel_resources) as the units' home; the
    # loader's initialiser then also registers that tree, which is harmless,
    # as Qt registers a resource tree once.
    set(unit_list ${unit_dir}/panel_qml_units.qrc)
    file(WRITE ${unit_list}.new "${qrc_text}")
    configure_file(${unit_list}.new ${unit_list} COPYONLY)
    # qmlcachegen writes a loader only to a file whose name ends so.
    set(loader ${unit_dir}/panel_qmlcache_loader.cpp)
    add_custom_command(OUTPUT ${loader}
        COMMAND ${PANEL_QMLCACHEGEN} --resource-file-mapping=panel_qml_units.qrc=panel_resources.qrc
                -o ${loader} ${unit_list}
        DEPENDS ${unit_list}
        COMMENT "Generating the loader of the compiled QML units"
        VERBATIM)

    # Byte arrays and a registration: nothing for moc or uic to look at.
    set_source_files_properties(${units} ${loader} PROPERTIES SKIP_AUTOGEN ON)
    set(${out_var} ${units} ${loader} PARENT_SCOPE)
endfunction()
