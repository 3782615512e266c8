# The game finds its files at ../share/scurrabel from its own folder, so the prefix can be anywhere and can move.
install(TARGETS scurrabel DESTINATION bin)
install(DIRECTORY ${SCURRABEL_APP_DIR} DESTINATION share)
install(FILES ${SCURRABEL_APP_DIR}/icon.png DESTINATION share/icons/hicolor/256x256/apps RENAME scurrabel.png)
install(FILES ${PROJECT_SOURCE_DIR}/assets/scurrabel.desktop DESTINATION share/applications)

# The font, the sound bank that the sounds are rendered with, and the library that is compiled into the program.
foreach(package fonts-comfortaa fluidr3mono-gm-soundfont nlohmann-json3-dev)
    install(FILES /usr/share/doc/${package}/copyright DESTINATION share/doc/scurrabel/licences RENAME ${package}.txt)
endforeach()
