# The interface's letters, baked once from the system's copy of the game's font into atlas/quicksand.yaml and
# its page atlas/quicksand-0.png. Text of any size is drawn from this one page.
set(FF_FONT_FILE /usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf)
set(FF_FONT_PIXELS 64)
set(FF_FONT_OUT ${FF_ASSETS_OUT}/atlas)

add_custom_command(
    OUTPUT ${FF_FONT_OUT}/quicksand.yaml
    BYPRODUCTS ${FF_FONT_OUT}/quicksand-0.png
    COMMAND fernfoot-bake font ${FF_FONT_OUT} quicksand ${FF_FONT_PIXELS} ${FF_FONT_FILE}
    DEPENDS ${FF_FONT_FILE} fernfoot-bake
    COMMENT "Baking the interface's letters"
    VERBATIM)
add_custom_target(assets_font DEPENDS ${FF_FONT_OUT}/quicksand.yaml)
