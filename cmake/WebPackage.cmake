# SPDX-License-Identifier: GPL-2.0-or-later
# `cpack` in the web build: twisting-riddle-<version>-web.zip, the page's files with index.html
# at the top of the zip, as static hosts and game sites take a page. Every address in the page is
# relative, so it works from whatever folder it is served. scripts/package web runs it.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)
set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_NAME twisting-riddle)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_FILE_NAME twisting-riddle-${PROJECT_VERSION}-web)
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY OFF)
set(CPACK_PACKAGE_DIRECTORY ${PROJECT_BINARY_DIR}/package)
include(CPack)
