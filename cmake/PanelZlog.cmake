# The device image ships zlog. Use the system's when there is one; otherwise
# build our own stand-in, which offers the same four calls.
find_path(ZLOG_INCLUDE_DIR zlog.h)
find_library(ZLOG_LIBRARY zlog)

add_library(panel_zlog INTERFACE)
if(ZLOG_INCLUDE_DIR AND ZLOG_LIBRARY)
    message(STATUS "Logger: system zlog ${ZLOG_LIBRARY}")
    target_include_directories(panel_zlog INTERFACE ${ZLOG_INCLUDE_DIR})
    target_link_libraries(panel_zlog INTERFACE ${ZLOG_LIBRARY})
else()
    message(STATUS "Logger: built-in zlog stand-in")
    add_subdirectory(${CMAKE_SOURCE_DIR}/zlog ${CMAKE_BINARY_DIR}/zlog)
    target_link_libraries(panel_zlog INTERFACE zlog_standin)
endif()
