# How layers, programs and test suites are declared. Sources are found by folder.

file(CONFIGURE OUTPUT precompiled.cpp CONTENT "")
add_library(precompiled OBJECT ${PROJECT_BINARY_DIR}/precompiled.cpp)
target_precompile_headers(precompiled PRIVATE
  <algorithm> <array> <chrono> <cmath> <coroutine> <deque> <filesystem> <functional> <map> <memory>
  <optional> <ranges> <span> <string> <unordered_map> <variant> <vector>
  <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

function(use_project_settings target)
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${target} PUBLIC lib::fmt)
  target_precompile_headers(${target} REUSE_FROM precompiled)
  get_target_property(type ${target} TYPE)
  if(RUBBLELINE_SANITIZE AND type STREQUAL EXECUTABLE)
    target_sources(${target} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/keep_libraries_loaded.cpp)
  endif()
endfunction()

# A static library of every source under `folder`, except a program's main.cpp.
function(add_folder_library name folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  add_library(${name} STATIC ${sources})
  use_project_settings(${name})
endfunction()

function(add_layer name)
  cmake_parse_arguments(PARSE_ARGV 1 layer "" "ABOVE" "WRAPS")
  add_folder_library(${name} ${PROJECT_SOURCE_DIR}/src/${name})
  list(TRANSFORM layer_WRAPS PREPEND lib::)
  target_link_libraries(${name} PUBLIC ${layer_ABOVE} PRIVATE ${layer_WRAPS})
endfunction()

function(add_program name main)
  add_executable(${name} ${main})
  use_project_settings(${name})
  target_link_libraries(${name} PRIVATE ${ARGN})
endfunction()
