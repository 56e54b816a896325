# A platform module is one folder of src/platform with its own static library,
# so that a half-written module never stops the others from building.
function(solvane_module name)
  cmake_parse_arguments(M "" "" "DEPS" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/platform/${name}/*.cpp)
  if(NOT srcs)
    message(STATUS "module ${name}: no sources yet")
    add_library(sv_${name} INTERFACE)
    target_include_directories(sv_${name} INTERFACE ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(sv_${name} INTERFACE ${M_DEPS})
    return()
  endif()
  add_library(sv_${name} STATIC ${srcs})
  target_include_directories(sv_${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
  target_link_libraries(sv_${name} PUBLIC ${M_DEPS})
endfunction()

# Tests of one module: tests/platform/<name>/*.cpp into test_<name>. Each case
# has 120 s unless TIMEOUT gives the folder's own limit.
function(solvane_tests name)
  cmake_parse_arguments(T "" "TIMEOUT" "DEPS" ${ARGN})
  if(NOT T_TIMEOUT)
    set(T_TIMEOUT 120)
  endif()
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/${name}/*.cpp)
  if(NOT srcs)
    return()
  endif()
  string(REPLACE "/" "_" target ${name})
  add_executable(test_${target} ${srcs})
  target_link_libraries(test_${target} PRIVATE ${T_DEPS} GTest::gtest GTest::gtest_main Threads::Threads)
  target_include_directories(test_${target} PRIVATE ${CMAKE_SOURCE_DIR}/tests)
  target_compile_definitions(test_${target} PRIVATE
    SOLVANE_TEST_DATA="${CMAKE_SOURCE_DIR}/tests/data"
    SOLVANE_ASSETS="${CMAKE_BINARY_DIR}/assets")
  gtest_discover_tests(test_${target} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT ${T_TIMEOUT})
endfunction()

# With SOLVANE_WERROR, a warning in the named targets, or with no names in
# every target this folder has defined so far, fails the build. It is called
# where the game's and the tools' own targets are defined, so the tests keep
# warnings as warnings.
function(solvane_fail_on_warnings)
  if(NOT SOLVANE_WERROR)
    return()
  endif()
  set(targets ${ARGN})
  if(NOT targets)
    get_property(targets DIRECTORY PROPERTY BUILDSYSTEM_TARGETS)
  endif()
  foreach(t ${targets})
    get_target_property(type ${t} TYPE)
    if(type MATCHES "^(STATIC_LIBRARY|SHARED_LIBRARY|OBJECT_LIBRARY|EXECUTABLE)$")
      target_compile_options(${t} PRIVATE -Werror)
    endif()
  endforeach()
endfunction()
