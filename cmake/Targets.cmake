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

# orbilune_tests(<folder> <library>... [PROCESSORS <count>]) makes the program "<folder>-tests".
# Tests that keep more than one processor busy say how many, so that ctest counts them.
function(orbilune_tests folder)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" PROCESSORS "")
    orbilune_program(${folder}-tests ${folder} ${arg_UNPARSED_ARGUMENTS} GTest::gmock_main)
    target_include_directories(${folder}-tests PRIVATE ${PROJECT_SOURCE_DIR}/tests)
    if(arg_PROCESSORS)
        target_compile_definitions(${folder}-tests PRIVATE PROCESSORS=${arg_PROCESSORS})
        set(properties PROPERTIES PROCESSORS ${arg_PROCESSORS})
    endif()
    gtest_discover_tests(${folder}-tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
                         ${properties})
endfunction()
