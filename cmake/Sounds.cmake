# The target "sounds": an .mp3 and an .ogg in bin/res/media/ for each recipe in audio/.

set(sound_baker ${PROJECT_SOURCE_DIR}/audio/bake)
file(GLOB_RECURSE sound_recipes CONFIGURE_DEPENDS audio/*.sh)
file(GLOB_RECURSE scores CONFIGURE_DEPENDS audio/*.abc)

foreach(recipe IN LISTS sound_recipes)
    cmake_path(GET recipe STEM name)
    cmake_path(REPLACE_EXTENSION recipe abc OUTPUT_VARIABLE score)
    if(NOT score IN_LIST scores)
        set(score)
    endif()

    set(sounds ${RESOURCE_DIR}/media/${name}.mp3 ${RESOURCE_DIR}/media/${name}.ogg)
    add_custom_command(
        OUTPUT ${sounds}
        COMMAND ${sound_baker} ${recipe} ${RESOURCE_DIR}/media
        DEPENDS ${sound_baker} ${recipe} ${score}
        COMMENT "Baking the sound ${name}")
    list(APPEND sound_outputs ${sounds})
endforeach()

add_custom_target(sounds DEPENDS ${sound_outputs})
