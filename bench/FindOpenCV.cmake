# SPDX-License-Identifier: GPL-2.0-or-later
# Finds OpenCV's core and imgproc modules for the benchmarks. Debian's libopencv-imgproc-dev
# ships the headers and libraries of these two modules without OpenCV's CMake package files
# (those come only with the full libopencv-dev), so fall back to locating them directly.
# Defines OpenCV_FOUND, OpenCV_INCLUDE_DIRS and OpenCV_LIBS, as the package files do.
find_package(OpenCV CONFIG QUIET COMPONENTS ${OpenCV_FIND_COMPONENTS})
if(NOT OpenCV_FOUND)
  find_path(OpenCV_INCLUDE_DIR opencv2/core.hpp PATH_SUFFIXES opencv4)
  set(OpenCV_LIBS "")
  set(opencv_missing "")
  foreach(component IN LISTS OpenCV_FIND_COMPONENTS)
    find_library(OpenCV_${component}_LIBRARY opencv_${component})
    if(OpenCV_${component}_LIBRARY)
      list(APPEND OpenCV_LIBS ${OpenCV_${component}_LIBRARY})
    else()
      list(APPEND opencv_missing opencv_${component})
    endif()
  endforeach()
  include(FindPackageHandleStandardArgs)
  find_package_handle_standard_args(OpenCV
    REQUIRED_VARS OpenCV_INCLUDE_DIR OpenCV_LIBS
    REASON_FAILURE_MESSAGE "missing: ${opencv_missing}")
  set(OpenCV_INCLUDE_DIRS ${OpenCV_INCLUDE_DIR})
endif()
