# `cmake --install`: the game, its desktop entry and its icon, in the places desktops look.
include(GNUInstallDirs)
if(NOT TARGET twisting-riddle)
  return()
endif()
install(TARGETS twisting-riddle RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${PROJECT_SOURCE_DIR}/data/twisting-riddle.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/data/twisting-riddle.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/192x192/apps)
