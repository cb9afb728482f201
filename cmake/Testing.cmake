# Test helpers shared by every folder.
#
# nomly_add_test_dirs(<tests folder> <prefix> <libraries...>)
#   Every sub-folder of <tests folder> holding .cpp files becomes one GoogleTest
#   executable <prefix>_<sub-folder>, registered with CTest, linking <libraries> and
#   the platform's automation kit (which only tests link). Its sources include the
#   headers of their own folder and the fixtures shared at the top of <tests folder>.
#   Tests run headless with HOME, XDG_CONFIG_HOME and XDG_DATA_HOME pointing into
#   the build tree, never at the user's.
function(nomly_add_test_dirs tests_dir prefix)
  set(libs ${ARGN})
  file(GLOB areas LIST_DIRECTORIES true ${tests_dir}/*)
  foreach(area ${areas})
    if(NOT IS_DIRECTORY ${area})
      continue()
    endif()
    file(GLOB sources CONFIGURE_DEPENDS ${area}/*.cpp)
    if(NOT sources)
      continue()
    endif()
    get_filename_component(name ${area} NAME)
    set(target ${prefix}_${name})
    add_executable(${target} ${sources})
    target_link_libraries(${target} PRIVATE ${libs} platform-testing GTest::gtest GTest::gtest_main GTest::gmock Threads::Threads)
    target_include_directories(${target} PRIVATE ${area} ${tests_dir})
    set(home ${CMAKE_BINARY_DIR}/test-home/${target})
    add_test(NAME ${target} COMMAND ${target})
    set_tests_properties(${target} PROPERTIES
      ENVIRONMENT "PLATFORM_BACKEND=headless;HOME=${home};XDG_CONFIG_HOME=${home}/.config;XDG_DATA_HOME=${home}/.local/share;NOMLY_SOURCE_DIR=${CMAKE_SOURCE_DIR};NOMLY_BUILD_DIR=${CMAKE_BINARY_DIR}")
    file(MAKE_DIRECTORY ${home})
  endforeach()
endfunction()
