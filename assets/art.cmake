# Every top-level folder of art/ bakes into one atlas, ${FF_ASSETS_OUT}/atlas/FOLDER.yaml with its pages
# FOLDER-0.png, FOLDER-1.png... An atlas is baked again only when one of its drawings, one of its skin
# stylesheets or the baker itself has changed.
set(FF_ART_ROOT ${CMAKE_CURRENT_SOURCE_DIR}/art)
set(FF_ART_OUT ${FF_ASSETS_OUT}/atlas)

# Pixels to the world unit that each folder is drawn at; backdrops are far away and need less.
set(FF_ART_PPU_DEFAULT 64)
set(FF_ART_PPU_backdrops 32)

file(GLOB FF_ART_FOLDERS LIST_DIRECTORIES true CONFIGURE_DEPENDS RELATIVE ${FF_ART_ROOT} ${FF_ART_ROOT}/*)
set(FF_ART_OUTPUTS)
foreach(folder ${FF_ART_FOLDERS})
    if(NOT IS_DIRECTORY ${FF_ART_ROOT}/${folder})
        continue()
    endif()
    file(GLOB_RECURSE drawings CONFIGURE_DEPENDS ${FF_ART_ROOT}/${folder}/*.svg)
    file(GLOB_RECURSE skins CONFIGURE_DEPENDS ${FF_ART_ROOT}/${folder}/*.css)
    if(NOT drawings)
        continue()
    endif()
    set(ppu ${FF_ART_PPU_DEFAULT})
    if(DEFINED FF_ART_PPU_${folder})
        set(ppu ${FF_ART_PPU_${folder}})
    endif()
    add_custom_command(
        OUTPUT ${FF_ART_OUT}/${folder}.yaml
        BYPRODUCTS ${FF_ART_OUT}/${folder}-0.png
        COMMAND fernfoot-bake atlas ${FF_ART_OUT} ${folder} ${ppu} ${FF_ART_ROOT} ${drawings}
        DEPENDS ${drawings} ${skins} fernfoot-bake
        COMMENT "Baking the ${folder} atlas"
        VERBATIM)
    list(APPEND FF_ART_OUTPUTS ${FF_ART_OUT}/${folder}.yaml)
endforeach()

add_custom_target(assets_art DEPENDS ${FF_ART_OUTPUTS})
