# SPDX-License-Identifier: GPL-2.0-or-later
# `cpack`: a Debian package of what `cmake --install` places, under /usr. The maintainer and
# home page are the settings of data/CMakeLists.txt. scripts/package builds the targets the
# package needs and runs cpack; the install does not build everything else first.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME twisting-riddle)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_PACKAGE_DIRECTORY ${PROJECT_BINARY_DIR}/package)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# A cross build's package is for the machine it was built for (its toolchain file names dpkg's
# architecture); dpkg-shlibdeps finds that architecture's libraries through multiarch.
if(RIDDLE_DEBIAN_ARCHITECTURE)
  set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE ${RIDDLE_DEBIAN_ARCHITECTURE})
endif()
# The tone plays through libpulse-simple, loaded at the first tone (without it, the window
# system's bell sounds); the error box is a dialog of zenity, kdialog or xmessage (without any,
# its text goes to stderr unseen).
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libpulse0, zenity | kdialog | x11-utils")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${RIDDLE_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${RIDDLE_HOMEPAGE})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "cube-turning puzzle driven by the keyboard")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "3 Geometric Twisting Riddle is a puzzle on a 640x480, 16-colour screen: a
cube with 2 to 10 cells along each edge, shown as two isometric views and a
flat view of one face with a cursor. Turn layers until every face shows one
colour. Scrambled games of five difficulties are played against a clock, and
up to ten games are saved to be continued later.")
include(CPack)
