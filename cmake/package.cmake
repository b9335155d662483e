# The installed CMake package: the headers of the templates below include/ordavine, the
# libraries compiled with the 32-bit platform rules, and a configuration under
# lib/cmake/ordavine, so that another project writes
#   find_package(ordavine 1.0 CONFIG REQUIRED)
#   target_link_libraries(app PRIVATE ordavine::templates)
include(CMakePackageConfigHelpers)

set(ORDA_PACKAGE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/ordavine)

foreach(folder textlayout scalar vector)
  install(DIRECTORY ${PROJECT_SOURCE_DIR}/${folder} DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/ordavine
          FILES_MATCHING PATTERN "*.h")
endforeach()
install(FILES ${PROJECT_SOURCE_DIR}/include/ordavine/templates.h DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/ordavine)

install(TARGETS ordavine_templates ordawin_scalar orda_textlayout EXPORT ordavineTargets
        ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR})
install(EXPORT ordavineTargets NAMESPACE ordavine:: DESTINATION ${ORDA_PACKAGE_DIR})

configure_package_config_file(${CMAKE_CURRENT_LIST_DIR}/ordavineConfig.cmake.in
                              ${PROJECT_BINARY_DIR}/ordavineConfig.cmake INSTALL_DESTINATION ${ORDA_PACKAGE_DIR})
write_basic_package_version_file(${PROJECT_BINARY_DIR}/ordavineConfigVersion.cmake COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/ordavineConfig.cmake ${PROJECT_BINARY_DIR}/ordavineConfigVersion.cmake
        DESTINATION ${ORDA_PACKAGE_DIR})
