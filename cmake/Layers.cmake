# nomly_layers(<prefix> <tree> [BELOW <targets...>] [EXCLUDE <regex>])
#   Reads <tree>/layers.txt, the tree's folders from the bottom up, and makes
#   one library a folder, <prefix>-<folder>, that links the folder listed just
#   before it, and so every folder below, but none above: a folder that calls
#   into a later one does not link. The first folder links the BELOW targets.
#   Sources matching EXCLUDE (a program's main) stay out. Sets
#   <prefix>_layers in the caller to the folders read, in their order.
#   tools/layercheck reads the same list and fails on an include of a later
#   folder.
function(nomly_layers prefix tree)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "EXCLUDE" "BELOW")
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${tree}/layers.txt)
  file(STRINGS ${tree}/layers.txt folders REGEX "^[a-z]")
  set(below ${arg_BELOW})
  foreach(folder ${folders})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${tree}/${folder}/*.cpp)
    if(arg_EXCLUDE)
      list(FILTER sources EXCLUDE REGEX "${arg_EXCLUDE}")
    endif()
    set(target ${prefix}-${folder})
    if(sources)
      add_library(${target} STATIC ${sources})
      set(scope PUBLIC)
    else()
      add_library(${target} INTERFACE)
      set(scope INTERFACE)
    endif()
    target_include_directories(${target} ${scope} ${tree})
    if(below)
      target_link_libraries(${target} ${scope} ${below})
    endif()
    set(below ${target})
  endforeach()
  set(${prefix}_layers ${folders} PARENT_SCOPE)
endfunction()
