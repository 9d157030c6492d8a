# The layers of the source tree, and the fence that keeps their dependencies pointing one way.

# Collects every source file below the calling folder.
macro(glob_sources variable)
    file(GLOB_RECURSE ${variable} CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
endmacro()

# Makes a static library of the calling folder, with includes rooted at src/.
function(add_layer name)
    glob_sources(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
endfunction()

# System headers are on every include path, so a portable layer gets decoys in front of them.
function(fence_off_platform target)
    set(fence ${PROJECT_BINARY_DIR}/fence)
    foreach(header SDL.h SDL2/SDL.h SDL2/SDL_stdinc.h sqlite3.h curl/curl.h)
        file(CONFIGURE OUTPUT ${fence}/${header}
             CONTENT "#error \"only src/platform and the hosts may include ${header}\"\n")
    endforeach()
    target_include_directories(${target} BEFORE PRIVATE ${fence})
endfunction()
