# resources/ is the resource tree exactly as it appears under qrc:/. The .qrc is
# generated from the folder so a path in the code is always a path in the repo.
# Translation sources (*.ts) are compiled to .qm files at the root of the tree.
function(panel_resources out_var)
    set(res_dir ${CMAKE_SOURCE_DIR}/resources)
    file(GLOB_RECURSE res_files CONFIGURE_DEPENDS RELATIVE ${res_dir} ${res_dir}/*)
    list(FILTER res_files EXCLUDE REGEX "\\.ts$")
    list(FILTER res_files EXCLUDE REGEX "(^|/)\\.")

    file(GLOB ts_files CONFIGURE_DEPENDS ${res_dir}/*.ts)
    set(qm_files)
    if(ts_files)
        set_source_files_properties(${ts_files} PROPERTIES OUTPUT_LOCATION ${CMAKE_BINARY_DIR}/translations)
        qt5_add_translation(qm_files ${ts_files})
    endif()

    set(qrc_text "<!DOCTYPE RCC><RCC version=\"1.0\">\n<qresource prefix=\"/\">\n")
    foreach(f ${res_files})
        string(APPEND qrc_text "    <file alias=\"${f}\">${res_dir}/${f}</file>\n")
    endforeach()
    foreach(qm ${qm_files})
        get_filename_component(qm_name ${qm} NAME)
        string(APPEND qrc_text "    <file alias=\"${qm_name}\">${qm}</file>\n")
    endforeach()
    string(APPEND qrc_text "</qresource>\n</RCC>\n")

    # Written at configure time (and only when it changes) so that rcc's
    # dependency scan sees every file, the compiled catalogues included.
    set(qrc ${CMAKE_BINARY_DIR}/panel_resources.qrc)
    file(WRITE ${qrc}.new "${qrc_text}")
    configure_file(${qrc}.new ${qrc} COPYONLY)
    qt5_add_resources(rcc_sources ${qrc})
    set(${out_var} ${rcc_sources} ${qm_files} PARENT_SCOPE)
endfunction()
