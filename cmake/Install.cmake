# SPDX-License-Identifier: GPL-2.0-or-later
# `cmake --install`: the game, its manual page, desktop entry, icons and AppStream metadata, in
# the places desktops look; its copyright file, changelog and NEWS.md in its doc directory. The
# files made at build time come from data/.
include(GNUInstallDirs)
if(NOT TARGET twisting-riddle OR NOT TARGET desktop_data)
  return()
endif()
# Games go to games/ (/usr/games, /usr/local/games: on Debian's PATH for every user).
set(RIDDLE_INSTALL_GAMESDIR games CACHE STRING "where under the prefix the program goes")
set(made ${PROJECT_BINARY_DIR}/data)
install(TARGETS twisting-riddle RUNTIME DESTINATION ${RIDDLE_INSTALL_GAMESDIR})
install(FILES ${made}/twisting-riddle.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${PROJECT_SOURCE_DIR}/data/twisting-riddle.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(DIRECTORY ${made}/icons/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor
        FILES_MATCHING PATTERN "*.png")
install(FILES ${made}/${RIDDLE_APPSTREAM_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${made}/copyright ${made}/changelog.gz ${made}/NEWS.md.gz
        DESTINATION ${CMAKE_INSTALL_DOCDIR})
