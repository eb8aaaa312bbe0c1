# Sound is baked: every effect recipe (sounds/*.sox), jingle (sounds/*.abc) and piece of music (music/*.abc) becomes
# sounds/NAME.ogg, and sounds/index.yaml lists them all. Each file has its own command, so only what changed is
# rendered again.
set(FF_BAKE_SOUND ${PROJECT_SOURCE_DIR}/tools/bake-sound)
set(FF_SOUND_OUT ${FF_ASSETS_OUT}/sounds)

file(GLOB FF_EFFECT_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/sounds/*.sox ${CMAKE_CURRENT_SOURCE_DIR}/sounds/*.abc)
file(GLOB FF_MUSIC_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/music/*.abc)

set(FF_SOUND_NAMES)
function(ff_bake_sound mode source outputs)
    get_filename_component(name ${source} NAME_WE)
    if(name IN_LIST FF_SOUND_NAMES)
        message(FATAL_ERROR "${source}: another sound is already called '${name}'")
    endif()
    set(FF_SOUND_NAMES ${FF_SOUND_NAMES} ${name} PARENT_SCOPE)
    set(out ${FF_SOUND_OUT}/${name}.ogg)
    file(RELATIVE_PATH shown ${PROJECT_SOURCE_DIR} ${source})
    add_custom_command(OUTPUT ${out}
        COMMAND ${FF_BAKE_SOUND} ${mode} ${source} ${out}
        DEPENDS ${source} ${FF_BAKE_SOUND}
        COMMENT "Baking ${shown}" VERBATIM)
    set(${outputs} ${${outputs}} ${out} PARENT_SCOPE)
endfunction()

set(FF_EFFECT_CLIPS)
foreach(source ${FF_EFFECT_SOURCES})
    ff_bake_sound(effect ${source} FF_EFFECT_CLIPS)
endforeach()
set(FF_MUSIC_CLIPS)
foreach(source ${FF_MUSIC_SOURCES})
    ff_bake_sound(music ${source} FF_MUSIC_CLIPS)
endforeach()

add_custom_command(OUTPUT ${FF_SOUND_OUT}/index.yaml
    COMMAND ${FF_BAKE_SOUND} index ${FF_SOUND_OUT}/index.yaml --effects ${FF_EFFECT_CLIPS} --music ${FF_MUSIC_CLIPS}
    DEPENDS ${FF_EFFECT_CLIPS} ${FF_MUSIC_CLIPS} ${FF_BAKE_SOUND}
    COMMENT "Listing the baked sounds" VERBATIM)
add_custom_target(assets_sound DEPENDS ${FF_SOUND_OUT}/index.yaml)
