# Checks that no source includes a header of a higher layer, and that Qt and POSIX stay where they belong.
# Usage: cmake -DROOT=<source directory> -P check_includes.cmake
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/layers.cmake)

string(REPLACE " " ";" patterns "${VX_LAYERS}")
list(TRANSFORM patterns PREPEND ${ROOT}/)
list(TRANSFORM patterns APPEND /*.h OUTPUT_VARIABLE headers)
list(TRANSFORM patterns APPEND /*.cpp)
file(GLOB_RECURSE sources RELATIVE ${ROOT} ${headers} ${patterns})
list(FILTER sources EXCLUDE REGEX "^(tests|bench)/")

foreach(source IN LISTS sources)
    vx_layer_of(${source} own)
    file(STRINGS ${ROOT}/${source} includes REGEX "^#include")
    foreach(line IN LISTS includes)
        if(line MATCHES "\"(.*)\"")
            vx_layer_of(${CMAKE_MATCH_1} used)
            if(used GREATER own)
                message(SEND_ERROR "${source} reaches into a higher layer: ${line}")
            endif()
        elseif(line MATCHES "<Q" AND NOT source MATCHES "^(platform|companions/viewer)/")
            message(SEND_ERROR "${source} must not know Qt: ${line}")
        elseif(line MATCHES "<(sys/.*|unistd|fcntl|dirent|dlfcn|poll|pwd|spawn|pthread)\\.h>"
               AND NOT source MATCHES "^platform/")
            message(SEND_ERROR "${source} must not know POSIX: ${line}")
        endif()
    endforeach()
endforeach()
