# The target "resources": everything in bin/res/, baked from art/ or copied from res/.

set(RESOURCE_DIR ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/res)
set(ORBILUNE_BAKE_CACHE $ENV{ORBILUNE_BAKE_CACHE} CACHE PATH
    "Where the baker keeps rendered pictures between runs; the presets share it")
if(NOT ORBILUNE_BAKE_CACHE)
    set(ORBILUNE_BAKE_CACHE ${PROJECT_BINARY_DIR}/../bake-cache)
endif()

set(resource_outputs)

macro(copy_resource source destination)
    add_custom_command(
        OUTPUT ${RESOURCE_DIR}/${destination}
        COMMAND ${CMAKE_COMMAND} -E copy ${source} ${RESOURCE_DIR}/${destination}
        DEPENDS ${source}
        COMMENT "Copying ${destination}")
    list(APPEND resource_outputs ${RESOURCE_DIR}/${destination})
endmacro()

file(GLOB_RECURSE written CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/res res/*)
foreach(file IN LISTS written)
    copy_resource(${PROJECT_SOURCE_DIR}/res/${file} ${file})
endforeach()

find_file(SYSTEM_FONT LiberationSans-Regular.ttf REQUIRED
          PATHS /usr/share/fonts/truetype PATH_SUFFIXES liberation liberation2)
copy_resource(${SYSTEM_FONT} fonts/arial.ttf)

# Only a recipe knows what it reads and writes, so each has a stamp and a dependency file.
file(GLOB_RECURSE recipes CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/art art/*.lua)
list(FILTER recipes EXCLUDE REGEX "(^|/)lib/")
foreach(recipe IN LISTS recipes)
    set(stamp ${PROJECT_BINARY_DIR}/baked/${recipe}.stamp)
    add_custom_command(
        OUTPUT ${stamp}
        COMMAND bake --art ${PROJECT_SOURCE_DIR}/art --out ${RESOURCE_DIR}
                --cache ${ORBILUNE_BAKE_CACHE} --stamp ${stamp} ${recipe}
        DEPENDS bake ${PROJECT_SOURCE_DIR}/art/${recipe}
        DEPFILE ${stamp}.d
        COMMENT "Baking ${recipe}")
    list(APPEND resource_outputs ${stamp})
endforeach()

add_custom_target(resources ALL DEPENDS ${resource_outputs})

include(${CMAKE_CURRENT_LIST_DIR}/Sounds.cmake)
add_dependencies(resources sounds)
