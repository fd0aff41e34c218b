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

# Libraries without a pkg-config file: found by header and library name, wrapped as a target.
macro(kelvaro_require_library target header suffixes library package)
    find_path(${target}_INCLUDE_DIR ${header} PATH_SUFFIXES ${suffixes})
    find_library(${target}_LIBRARY NAMES ${library})
    if(NOT ${target}_INCLUDE_DIR OR NOT ${target}_LIBRARY)
        message(FATAL_ERROR "${library} not found: install the Debian package '${package}'")
    endif()
    add_library(Kelvaro::${target} UNKNOWN IMPORTED)
    set_target_properties(Kelvaro::${target} PROPERTIES
        IMPORTED_LOCATION "${${target}_LIBRARY}"
        INTERFACE_INCLUDE_DIRECTORIES "${${target}_INCLUDE_DIR}")
endmacro()

kelvaro_require_library(qwtplot3d qwt3d_plot.h "qwtplot3d;qwtplot3d-qt5" qwtplot3d-qt5 libqwtplot3d-qt5-dev)
# qwtplot3d carries an older copy of gl2ps and exports its functions, which it calls by their
# global names. The program links the system's gl2ps ahead of qwtplot3d (src/CMakeLists.txt), so
# the dynamic linker binds every call, the program's and qwtplot3d's, to the one copy.
kelvaro_require_library(gl2ps gl2ps.h "" gl2ps libgl2ps-dev)

find_package(ZLIB QUIET)
if(NOT ZLIB_FOUND)
    message(FATAL_ERROR "zlib not found: install the Debian package 'zlib1g-dev'")
endif()

set(OpenGL_GL_PREFERENCE GLVND)
find_package(OpenGL QUIET COMPONENTS OpenGL)
if(NOT OpenGL_FOUND OR NOT OPENGL_GLU_FOUND)
    message(FATAL_ERROR "OpenGL or GLU not found: install the Debian package 'libglu1-mesa-dev'")
endif()
