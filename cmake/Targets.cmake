# The three kinds of target. Each is made of the C++ files of one folder, so a new file needs no
# entry anywhere.

include(GoogleTest)

function(orbilune_sources variable folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp)
    set(${variable} ${sources} PARENT_SCOPE)
endfunction()

# orbilune_library(<target> <folder> [PUBLIC <library>...] [PRIVATE <library>...])
function(orbilune_library target folder)
    orbilune_sources(sources ${folder})
    add_library(${target} STATIC ${sources})
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${target} ${ARGN})
endfunction()

# orbilune_program(<target> <folder> <library>...)
function(orbilune_program target folder)
    orbilune_sources(sources ${folder})
    add_executable(${target} ${sources})
    target_link_libraries(${target} PRIVATE ${ARGN})
endfunction()

# orbilune_tests(<folder> <library>...) makes the program "<folder>-tests".
function(orbilune_tests folder)
    orbilune_program(${folder}-tests ${folder} ${ARGN} GTest::gmock_main)
    target_include_directories(${folder}-tests PRIVATE ${PROJECT_SOURCE_DIR}/tests)
    gtest_discover_tests(${folder}-tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60)
endfunction()
