# Where desktop/ has the content tool paint the programs' icons, by size.
set(NOMLY_ICON_DIR ${CMAKE_BINARY_DIR}/icons)

# nomly_program(<target> <output folder> <main source> <library> <resource definition>
#   [ICON <icon name>])
#   Links the program into build/<output folder>/<target> and, when the resource
#   compiler exists, appends the resources of <resource definition> to it, and
#   the painted icon <icon name> as the 'PNG ' resource 1 the platform shows as
#   the program's window icon.
function(nomly_program target outdir main lib resdef)
  cmake_parse_arguments(PARSE_ARGV 5 arg "" "ICON" "")
  add_executable(${target} ${main})
  target_link_libraries(${target} PRIVATE ${lib})
  set_target_properties(${target} PROPERTIES
    OUTPUT_NAME "${target}"
    RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/${outdir}")
  if(TARGET rescomp AND EXISTS ${resdef})
    add_dependencies(${target} rescomp)
    # A changed resource relinks the program, so its resources are appended anew.
    get_filename_component(resdir ${resdef} DIRECTORY)
    file(GLOB_RECURSE resource_files CONFIGURE_DEPENDS ${resdir}/*)
    set(definitions ${resdef})
    if(arg_ICON AND TARGET mkcontent)
      set(icon ${NOMLY_ICON_DIR}/64x64/apps/${arg_ICON}.png)
      set(icondef ${CMAKE_CURRENT_BINARY_DIR}/${target}-icon.rdef)
      file(WRITE ${icondef} "resource 'PNG ' 1 \"Window Icon\" file \"${icon}\"\n")
      list(APPEND definitions ${icondef})
      add_dependencies(${target} desktop_icons)
      list(APPEND resource_files ${icon})
    endif()
    set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${resource_files})
    add_custom_command(TARGET ${target} POST_BUILD
      COMMAND $<TARGET_FILE:rescomp> $<TARGET_FILE:${target}> ${definitions}
      WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}
      COMMENT "Appending resources to ${target}")
  endif()
endfunction()
