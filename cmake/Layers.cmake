# Helpers that turn a folder into a target.

set(QV_PRECOMPILED_HEADERS
    <algorithm> <array> <chrono> <cmath> <functional> <map> <memory> <optional> <span> <string> <unordered_map>
    <unordered_set> <variant> <vector>
    <QAction> <QApplication> <QBoxLayout> <QCheckBox> <QComboBox> <QDialog> <QDir> <QFile> <QFormLayout> <QGroupBox>
    <QImage> <QKeyEvent> <QLabel> <QLineEdit> <QListWidget> <QMenu> <QPainter> <QPointer> <QPushButton> <QString>
    <QTimer> <QToolButton> <QVariant> <QWidget>)

# A target that only carries a precompiled header, so that its users need not wait for one another.
function(qv_add_precompiled_header name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "HEADERS;LINKS")
    file(CONFIGURE OUTPUT ${name}.cpp CONTENT "")
    add_library(${name} OBJECT ${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp)
    target_link_libraries(${name} PRIVATE qv_dependencies ${arg_LINKS})
    target_precompile_headers(${name} PRIVATE ${QV_PRECOMPILED_HEADERS} ${arg_HEADERS})
endfunction()

function(qv_folder_sources result folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp)
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# qv_add_layer(<folder> <lower layer>...) makes the static library qv_<folder> of all sources in the folder.
function(qv_add_layer folder)
    qv_folder_sources(sources ${folder})
    list(TRANSFORM ARGN PREPEND qv_ OUTPUT_VARIABLE lower)
    add_library(qv_${folder} STATIC ${sources} ${PROJECT_BINARY_DIR}/src/qv_pch.cpp)
    target_link_libraries(qv_${folder} PUBLIC ${lower} qv_dependencies)
    target_precompile_headers(qv_${folder} REUSE_FROM qv_pch)
endfunction()
