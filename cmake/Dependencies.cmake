# The installed libraries that we call. scripts/packages.txt names their Debian packages.

find_package(Qt6 6.4 REQUIRED COMPONENTS Core Gui Widgets PrintSupport Network Sql)
find_package(Cups REQUIRED)
find_package(ZLIB REQUIRED)
find_package(JPEG REQUIRED)
find_package(Fontconfig REQUIRED)
find_package(Freetype REQUIRED)
find_package(PkgConfig REQUIRED)
pkg_check_modules(Gsf REQUIRED IMPORTED_TARGET libgsf-1)
find_library(QV_ZINT zint REQUIRED)

# Every layer compiles with the same flags, which lets all of them share one precompiled header.
add_library(qv_dependencies INTERFACE)
target_include_directories(qv_dependencies INTERFACE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/include)
target_link_libraries(qv_dependencies INTERFACE
    Qt6::Core Qt6::Gui Qt6::Widgets Qt6::PrintSupport Qt6::Network Qt6::Sql
    ZLIB::ZLIB JPEG::JPEG Fontconfig::Fontconfig Freetype::Freetype ${QV_ZINT})
# Printing and compound files load their libraries at first use (platform/system_library.h): only their headers here.
target_include_directories(qv_dependencies SYSTEM INTERFACE ${CUPS_INCLUDE_DIR} ${Gsf_INCLUDE_DIRS})
