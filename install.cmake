# `cmake --install BUILD --prefix DIR` gives a folder that runs wherever it is moved: the game looks for its
# assets beside itself, in ../share/fernfoot/assets. The icon is drawn from assets/icon/fernfoot.svg at build.
set(FF_ICON_SVG ${PROJECT_SOURCE_DIR}/assets/icon/fernfoot.svg)
set(FF_ICON_PNG ${CMAKE_BINARY_DIR}/icon/fernfoot.png)
add_custom_command(
    OUTPUT ${FF_ICON_PNG}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/icon
    COMMAND fernfoot-bake picture ${FF_ICON_SVG} ${FF_ICON_PNG}
    DEPENDS ${FF_ICON_SVG} fernfoot-bake
    COMMENT "Drawing the game's icon"
    VERBATIM)
add_custom_target(icon ALL DEPENDS ${FF_ICON_PNG})

install(TARGETS fernfoot RUNTIME DESTINATION bin)
install(DIRECTORY ${CMAKE_BINARY_DIR}/assets/ DESTINATION share/fernfoot/assets
        PATTERN "*.part" EXCLUDE)
install(FILES ${FF_ICON_PNG} DESTINATION share/icons/hicolor/256x256/apps)
install(FILES ${PROJECT_SOURCE_DIR}/assets/icon/fernfoot.desktop DESTINATION share/applications)
