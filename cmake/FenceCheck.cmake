# Tries the fence around a portable layer. A few includes of the platform's libraries are compiled with the
# command that compiles the layer's own sources, and each must stop at a decoy. And the layer's library must leave
# none of those libraries' functions to be linked, for a call compiles wherever it finds a declaration.
#
#   cmake -D build=FOLDER -D layer=NAME -D objects=FILES -D library=FILE -D nm=PROGRAM -P FenceCheck.cmake
#
# The command is the one in the build's compile_commands.json that makes the first of the layer's objects.

cmake_minimum_required(VERSION 3.25)

# SDL's configuration lies in a folder of its own on Debian.
set(probes
    SDL2/SDL_timer.h SDL2/SDL_video.h SDL2/SDL_events.h SDL2/SDL_image.h SDL2/_real_SDL_config.h sqlite3ext.h
    curl/curlver.h)
set(decoy "only src/platform and the hosts may include")
set(failures)

list(GET objects 0 object)
cmake_path(NORMAL_PATH object)
file(RELATIVE_PATH output ${build} ${object})
file(STRINGS ${build}/compile_commands.json commands REGEX "^ *\"command\": ")
set(at -1)
foreach(line ${commands})
    string(FIND "${line}" " ${output} " found)
    if(found EQUAL -1)
        continue()
    endif()
    string(REGEX REPLACE ",$" "" line "${line}")
    string(JSON command GET "{${line}}" command)
    separate_arguments(words UNIX_COMMAND "${command}")
    list(FIND words ${output} at)
    if(at GREATER 0)
        break()
    endif()
endforeach()
if(NOT at GREATER 0)
    message(FATAL_ERROR "no compile command makes ${output}")
endif()

# The command as it stands, but for its input and its output.
math(EXPR before "${at} - 1")
list(REMOVE_AT words ${before} ${at})
list(FIND words -c at)
math(EXPR after "${at} + 1")
list(REMOVE_AT words ${at} ${after})

set(folder ${build}/fence-check/${layer})
file(MAKE_DIRECTORY ${folder})
# Sets `status` and `said` as the compiler left them.
function(try_to_compile name text)
    file(WRITE ${folder}/${name}.cpp "${text}")
    execute_process(COMMAND ${words} -fsyntax-only ${folder}/${name}.cpp WORKING_DIRECTORY ${build}
                    RESULT_VARIABLE status OUTPUT_VARIABLE said ERROR_VARIABLE said)
    set(status ${status} PARENT_SCOPE)
    set(said "${said}" PARENT_SCOPE)
endfunction()

# The layer's own headers compile, so a probe that fails fails on its include.
try_to_compile(own "#include \"engine/Stage.h\"\n")
if(NOT status EQUAL 0)
    message(FATAL_ERROR "${layer}: its own header does not compile like this: ${words}\n${said}")
endif()

foreach(header ${probes})
    string(MAKE_C_IDENTIFIER ${header} name)
    try_to_compile(${name} "#include <${header}>\n")
    if(status EQUAL 0)
        list(APPEND failures "<${header}> compiles")
    elseif(NOT said MATCHES "${decoy}")
        string(REGEX MATCH "[^\n]*error[^\n]*" said "${said}")
        list(APPEND failures "<${header}> fails, but not on a decoy: ${said}")
    endif()
endforeach()

execute_process(COMMAND ${nm} --undefined-only ${library} OUTPUT_VARIABLE undefined COMMAND_ERROR_IS_FATAL ANY)
string(REGEX MATCHALL "[ \t]U (SDL|IMG|sqlite3|curl)_[A-Za-z0-9_]+" calls "${undefined}")
foreach(call ${calls})
    string(REGEX REPLACE "^[ \t]U " "" call "${call}")
    list(APPEND failures "${call} is called")
endforeach()

if(failures)
    list(REMOVE_DUPLICATES failures)
    list(JOIN failures "\n  " failures)
    message(FATAL_ERROR "the fence around ${layer} leaks:\n  ${failures}")
endif()
message(STATUS "${layer}: the fence stops every probe")
