# Where the programs are installed, relative to the prefix, as a
# distribution lays them out: each executable in its own folder under lib/
# (its file name is the program's name the desktop shows), a link to it by
# its command name in games/ (the game) or bin/ (the order tool), and the
# game's data under share/games/. The game finds its data from the folder
# of its executable, so the whole tree may be moved to any prefix.
include(GNUInstallDirs)
set(NOMLY_GAME_NAME nomly-deluxe)
set(NOMLY_REGISTER_NAME zelk-register)
set(NOMLY_INSTALL_GAMES_BINDIR games CACHE STRING "Where the game's command goes, relative to the prefix")
set(NOMLY_INSTALL_GAME_PROGRAMDIR lib/${NOMLY_GAME_NAME})
set(NOMLY_INSTALL_REGISTER_PROGRAMDIR lib/${NOMLY_REGISTER_NAME})
set(NOMLY_INSTALL_GAME_DATADIR ${CMAKE_INSTALL_DATADIR}/games/${NOMLY_GAME_NAME})
file(RELATIVE_PATH NOMLY_GAME_DATA_FROM_PROGRAM
  /${NOMLY_INSTALL_GAME_PROGRAMDIR} /${NOMLY_INSTALL_GAME_DATADIR})
