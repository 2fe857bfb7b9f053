# SPDX-License-Identifier: GPL-2.0-or-later
# `cpack` in the Windows build: twisting-riddle-<version>-win64.zip (a folder with the program,
# README.txt for players, LICENSE and NEWS.md) and an installer made with NSIS, whose Start menu
# shortcut starts the game with --desktop (saved games in %APPDATA%\twisting-riddle\) and whose
# uninstaller removes only what it installed, never the saved games. scripts/package windows
# runs it.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)
configure_file(cmake/windows/README.txt.in ${PROJECT_BINARY_DIR}/windows/README.txt @ONLY
  NEWLINE_STYLE CRLF)
install(TARGETS twisting-riddle RUNTIME DESTINATION .)
install(FILES ${PROJECT_BINARY_DIR}/windows/README.txt ${PROJECT_SOURCE_DIR}/LICENSE
  ${PROJECT_SOURCE_DIR}/NEWS.md DESTINATION .)

set(CPACK_GENERATOR ZIP NSIS)
set(CPACK_PACKAGE_NAME twisting-riddle)
set(CPACK_PACKAGE_VENDOR "The twisting-riddle authors")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_FILE_NAME twisting-riddle-${PROJECT_VERSION}-win64)
set(CPACK_PACKAGE_DIRECTORY ${PROJECT_BINARY_DIR}/package)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "cube-turning puzzle driven by the keyboard")
set(CPACK_PACKAGE_INSTALL_DIRECTORY twisting-riddle)
# The installer shows the licence (CPack wants the file when configuring).
if(EXISTS ${PROJECT_SOURCE_DIR}/LICENSE)
  set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
endif()
set(CPACK_STRIP_FILES ON)

# A 64-bit installer like the program (Debian's nsis has the amd64 stubs; a 32-bit one would
# need 32-bit Wine to be tested).
# The files keep no date in the installer (NSIS would store each file's time of staging), so the
# same files make the same installer.
set(CPACK_NSIS_DEFINES "Target amd64-unicode\nSetDateSave off")
set(CPACK_NSIS_MANIFEST_DPI_AWARE ON)
set(CPACK_NSIS_PACKAGE_NAME "3 Geometric Twisting Riddle")
set(CPACK_NSIS_DISPLAY_NAME "3 Geometric Twisting Riddle")
set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
set(CPACK_NSIS_MUI_ICON ${RIDDLE_ICO})
set(CPACK_NSIS_MUI_UNIICON ${RIDDLE_ICO})
set(CPACK_NSIS_INSTALLED_ICON_NAME twisting-riddle.exe)
set(CPACK_NSIS_CREATE_ICONS_EXTRA
  "CreateShortCut '$SMPROGRAMS\\\\$STARTMENU_FOLDER\\\\3 Geometric Twisting Riddle.lnk' '$INSTDIR\\\\twisting-riddle.exe' '--desktop'")
set(CPACK_NSIS_DELETE_ICONS_EXTRA
  "Delete '$SMPROGRAMS\\\\$MUI_TEMP\\\\3 Geometric Twisting Riddle.lnk'")
include(CPack)
