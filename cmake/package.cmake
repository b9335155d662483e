# The installed CMake package: the headers below include/ordavine, the libraries with both
# sets of platform rules, and a configuration under
# lib/cmake/ordavine, so that another project writes
#   find_package(ordavine 1.0 CONFIG REQUIRED)
#   target_link_libraries(app PRIVATE ordavine::templates)     # ordawin's 32-bit rules
# or ordavine::templates16 for ordavine's 16-bit ones.
include(CMakePackageConfigHelpers)

set(ORDA_PACKAGE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/ordavine)

install(DIRECTORY ${PROJECT_SOURCE_DIR}/include/ordavine DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})

install(TARGETS ordavine_templates ordavine_templates16 ordavine_scalar ordavine_textlayout ordavine_rules32
                ordavine_rules16
        EXPORT ordavineTargets ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR})
install(EXPORT ordavineTargets NAMESPACE ordavine:: DESTINATION ${ORDA_PACKAGE_DIR})

configure_package_config_file(${CMAKE_CURRENT_LIST_DIR}/ordavineConfig.cmake.in
                              ${PROJECT_BINARY_DIR}/ordavineConfig.cmake INSTALL_DESTINATION ${ORDA_PACKAGE_DIR})
write_basic_package_version_file(${PROJECT_BINARY_DIR}/ordavineConfigVersion.cmake COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/ordavineConfig.cmake ${PROJECT_BINARY_DIR}/ordavineConfigVersion.cmake
              ${CMAKE_CURRENT_LIST_DIR}/FindUtf8proc.cmake DESTINATION ${ORDA_PACKAGE_DIR})
