# nomly_program(<target> <output folder> <main source> <library> <resource definition>)
#   Links the program into build/<output folder>/<target> and, when the resource
#   compiler exists, appends the resources of <resource definition> to it.
function(nomly_program target outdir main lib resdef)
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
    set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${resource_files})
    add_custom_command(TARGET ${target} POST_BUILD
      COMMAND $<TARGET_FILE:rescomp> $<TARGET_FILE:${target}> ${resdef}
      WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}
      COMMENT "Appending resources to ${target}")
  endif()
endfunction()

# nomly_subsystem_sources(<out var> <base folder> <folders...>): every .cpp of the folders.
function(nomly_subsystem_sources out base)
  set(all)
  foreach(dir ${ARGN})
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${base}/${dir}/*.cpp)
    list(APPEND all ${found})
  endforeach()
  set(${out} ${all} PARENT_SCOPE)
endfunction()
