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

# The headers of the platform's libraries, by the names under which they can be included: every header that SDL
# and its add-ons, SQLite and curl have put into the compiler's own include folders or into those that their
# pkg-config files name, and the main ones even where a library is missing.
function(find_platform_headers variable)
    set(folders ${CMAKE_CXX_IMPLICIT_INCLUDE_DIRECTORIES})
    foreach(library sdl2 SDL2_image sqlite3 libcurl)
        pkg_check_modules(fenced_${library} QUIET ${library})
        foreach(folder ${fenced_${library}_INCLUDE_DIRS})
            # SDL names its own folder, for <SDL.h>; the one above it has the same headers as <SDL2/SDL.h>.
            get_filename_component(parent ${folder} DIRECTORY)
            list(APPEND folders ${folder} ${parent})
        endforeach()
    endforeach()
    list(REMOVE_DUPLICATES folders)

    set(headers SDL.h SDL2/SDL.h SDL2/SDL_stdinc.h sqlite3.h sqlite3ext.h curl/curl.h)
    foreach(folder ${folders})
        file(GLOB_RECURSE found RELATIVE ${folder} ${folder}/SDL2/* ${folder}/curl/*)
        file(GLOB sqlite RELATIVE ${folder} ${folder}/sqlite3*.h)
        foreach(header ${found} ${sqlite})
            list(APPEND headers ${header})
            if(header MATCHES "^SDL2/(.+)$")
                list(APPEND headers ${CMAKE_MATCH_1})
            endif()
        endforeach()
    endforeach()
    list(REMOVE_DUPLICATES headers)
    set(${variable} ${headers} PARENT_SCOPE)
endfunction()

# System headers are on every include path, so a portable layer gets a decoy in front of each header of the
# platform's libraries.
function(fence_off_platform target)
    set(fence ${PROJECT_BINARY_DIR}/fence)
    find_platform_headers(headers)
    foreach(header ${headers})
        file(CONFIGURE OUTPUT ${fence}/${header}
             CONTENT "#error \"only src/platform and the hosts may include ${header}\"\n")
    endforeach()
    target_include_directories(${target} BEFORE PRIVATE ${fence})
endfunction()
