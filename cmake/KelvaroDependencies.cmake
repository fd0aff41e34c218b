# Finds every library the program links, failing with the Debian package to install.

find_package(PkgConfig)
if(NOT PKG_CONFIG_FOUND)
    message(FATAL_ERROR "pkg-config not found: install the Debian package 'pkg-config'")
endif()

macro(kelvaro_require_qt component package)
    find_package(Qt5 5.15 QUIET COMPONENTS ${component})
    if(NOT Qt5${component}_FOUND)
        message(FATAL_ERROR "Qt 5 ${component} not found: install the Debian package '${package}'")
    endif()
endmacro()

kelvaro_require_qt(Core qtbase5-dev)
kelvaro_require_qt(Gui qtbase5-dev)
kelvaro_require_qt(Widgets qtbase5-dev)
kelvaro_require_qt(Xml qtbase5-dev)
kelvaro_require_qt(PrintSupport qtbase5-dev)
kelvaro_require_qt(Test qtbase5-dev)
kelvaro_require_qt(Svg libqt5svg5-dev)
kelvaro_require_qt(OpenGL libqt5opengl5-dev)
kelvaro_require_qt(LinguistTools qttools5-dev)

macro(kelvaro_require_pkg prefix module package)
    pkg_check_modules(${prefix} QUIET IMPORTED_TARGET ${module})
    if(NOT ${prefix}_FOUND)
        message(FATAL_ERROR "${module} not found: install the Debian package '${package}'")
    endif()
endmacro()

kelvaro_require_pkg(QWT Qt5Qwt6 libqwt-qt5-dev)
kelvaro_require_pkg(MUPARSER muparser libmuparser-dev)
kelvaro_require_pkg(GSL gsl libgsl-dev)

find_path(QWTPLOT3D_INCLUDE_DIR qwt3d_plot.h PATH_SUFFIXES qwtplot3d qwtplot3d-qt5)
find_library(QWTPLOT3D_LIBRARY NAMES qwtplot3d-qt5)
if(NOT QWTPLOT3D_INCLUDE_DIR OR NOT QWTPLOT3D_LIBRARY)
    message(FATAL_ERROR "qwtplot3d not found: install the Debian package 'libqwtplot3d-qt5-dev'")
endif()
add_library(Kelvaro::qwtplot3d UNKNOWN IMPORTED)
set_target_properties(Kelvaro::qwtplot3d PROPERTIES
    IMPORTED_LOCATION "${QWTPLOT3D_LIBRARY}"
    INTERFACE_INCLUDE_DIRECTORIES "${QWTPLOT3D_INCLUDE_DIR}")

find_path(GL2PS_INCLUDE_DIR gl2ps.h)
find_library(GL2PS_LIBRARY NAMES gl2ps)
if(NOT GL2PS_INCLUDE_DIR OR NOT GL2PS_LIBRARY)
    message(FATAL_ERROR "gl2ps not found: install the Debian package 'libgl2ps-dev'")
endif()
add_library(Kelvaro::gl2ps UNKNOWN IMPORTED)
set_target_properties(Kelvaro::gl2ps PROPERTIES
    IMPORTED_LOCATION "${GL2PS_LIBRARY}"
    INTERFACE_INCLUDE_DIRECTORIES "${GL2PS_INCLUDE_DIR}")

find_package(ZLIB QUIET)
if(NOT ZLIB_FOUND)
    message(FATAL_ERROR "zlib not found: install the Debian package 'zlib1g-dev'")
endif()

set(OpenGL_GL_PREFERENCE GLVND)
find_package(OpenGL QUIET COMPONENTS OpenGL)
if(NOT OpenGL_FOUND OR NOT OPENGL_GLU_FOUND)
    message(FATAL_ERROR "OpenGL or GLU not found: install the Debian package 'libglu1-mesa-dev'")
endif()
