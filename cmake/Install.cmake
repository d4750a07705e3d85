# cmake --install gives the library, its headers, a CMake package and a pkg-config file.

include(CMakePackageConfigHelpers)
include(GNUInstallDirs)

set(package_folder ${CMAKE_INSTALL_LIBDIR}/cmake/QVReport)
install(TARGETS qvreport EXPORT QVReport INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
install(DIRECTORY include/qvreport TYPE INCLUDE)
install(EXPORT QVReport NAMESPACE QVReport:: FILE QVReportConfig.cmake DESTINATION ${package_folder})

write_basic_package_version_file(QVReportConfigVersion.cmake COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/QVReportConfigVersion.cmake DESTINATION ${package_folder})

# Its paths start from its own folder, so that it holds under any prefix.
file(RELATIVE_PATH headers_from_library ${CMAKE_INSTALL_FULL_LIBDIR} ${CMAKE_INSTALL_FULL_INCLUDEDIR})
configure_file(cmake/qvreport.pc.in qvreport.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/qvreport.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
