# Where desktop/ has the content tool paint the programs' icons, by size.
set(NOMLY_ICON_DIR ${CMAKE_BINARY_DIR}/icons)

# nomly_resources(<target> <resource definition> [ICON <icon name>])
#   Compiles the resources of <resource definition> with the resource compiler,
#   with the painted icon <icon name> as the 'PNG ' resource 1 the platform
#   shows as the program's window icon, and assembles the archive into the
#   target's resource section ".resources": an allocated, read-only section
#   like the program's constants, so that strip, objcopy and every packaging
#   tool keep it. A changed resource rebuilds the archive and relinks.
function(nomly_resources target resdef)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "ICON" "")
  if(NOT TARGET rescomp OR NOT EXISTS ${resdef})
    return()
  endif()
  get_filename_component(resdir ${resdef} DIRECTORY)
  file(GLOB_RECURSE resource_files CONFIGURE_DEPENDS ${resdir}/*)
  set(definitions ${resdef})
  if(arg_ICON AND TARGET mkcontent)
    set(icon ${NOMLY_ICON_DIR}/64x64/apps/${arg_ICON}.png)
    set(icondef ${CMAKE_CURRENT_BINARY_DIR}/${target}-icon.rdef)
    file(WRITE ${icondef} "resource 'PNG ' 1 \"Window Icon\" file \"${icon}\"\n")
    list(APPEND definitions ${icondef})
    # The icons are painted by a target of desktop/, which is built first.
    add_dependencies(${target} desktop_icons)
    list(APPEND resource_files ${icon})
  endif()
  set(archive ${CMAKE_CURRENT_BINARY_DIR}/${target}.resources)
  add_custom_command(OUTPUT ${archive}
    COMMAND rescomp ${archive} ${definitions}
    DEPENDS rescomp ${definitions} ${resource_files}
    WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}
    COMMENT "Compiling the resources of ${target}")
  # The assembler takes the archive's bytes as they are; "a" makes the
  # section allocated, so it lies in a loaded segment of the program.
  set(source ${CMAKE_CURRENT_BINARY_DIR}/${target}-resources.c)
  file(WRITE ${source} "/* Made by nomly_resources (cmake/Program.cmake). */\n"
    "__asm__(\".pushsection .resources, \\\"a\\\", @progbits\\n\"\n"
    "        \".incbin \\\"${archive}\\\"\\n\"\n"
    "        \".popsection\\n\");\n")
  set_source_files_properties(${source} PROPERTIES OBJECT_DEPENDS ${archive})
  target_sources(${target} PRIVATE ${source} ${archive})
endfunction()

# nomly_program(<target> <output folder> <main source> <library> <resource definition>
#   [ICON <icon name>])
#   Links the program into build/<output folder>/<target> with the resources
#   of <resource definition> in it (nomly_resources).
function(nomly_program target outdir main lib resdef)
  cmake_parse_arguments(PARSE_ARGV 5 arg "" "ICON" "")
  add_executable(${target} ${main})
  target_link_libraries(${target} PRIVATE ${lib})
  set_target_properties(${target} PROPERTIES
    OUTPUT_NAME "${target}"
    RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/${outdir}")
  if(arg_ICON)
    nomly_resources(${target} ${resdef} ICON ${arg_ICON})
  else()
    nomly_resources(${target} ${resdef})
  endif()
endfunction()
