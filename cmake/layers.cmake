# The layers, lowest first. A folder may use its own layer and those below. The longest matching folder counts.
set(VX_LAYERS
    "base"
    "platform"
    "kernel blockfile companions/xsect"
    "compute"
    "suite companions/bindlink companions/bindpick"
    "framework"
    "section"
    "programs tools companions data"
    "tests bench")

# Sets `out` to the index of the layer that `path` (relative to the root) lies in, or to -1.
function(vx_layer_of path out)
    set(found -1)
    set(longest 0)
    set(index 0)
    foreach(layer IN LISTS VX_LAYERS)
        string(REPLACE " " ";" folders ${layer})
        foreach(folder IN LISTS folders)
            string(LENGTH ${folder} length)
            if("${path}/" MATCHES "^${folder}/" AND length GREATER longest)
                set(found ${index})
                set(longest ${length})
            endif()
        endforeach()
        math(EXPR index "${index} + 1")
    endforeach()
    set(${out} ${found} PARENT_SCOPE)
endfunction()

# Fails the configuration when one of our targets links one of a higher layer.
function(vx_check_link_layers)
    get_property(targets GLOBAL PROPERTY VX_TARGETS)
    foreach(target IN LISTS targets)
        get_target_property(own ${target} VX_LAYER)
        get_target_property(links ${target} LINK_LIBRARIES)
        foreach(link IN LISTS links)
            if(link IN_LIST targets)
                get_target_property(used ${link} VX_LAYER)
                if(used GREATER own)
                    message(SEND_ERROR "${target} links ${link}, which lies in a higher layer")
                endif()
            endif()
        endforeach()
    endforeach()
endfunction()
