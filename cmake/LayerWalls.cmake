# Tests that the layer walls stand: for every layer, a one-line source that
# includes a header of the first layer above it that it may not use must fail to
# compile with the layer's own include path, and one allowed include must compile.
# Each probe is an object library outside the default build, compiled by its test;
# a probe stops at its first line, so the whole set costs a few seconds.

set(wall_dir "${CMAKE_BINARY_DIR}/layer-walls")
file(MAKE_DIRECTORY "${wall_dir}")

# The first header (by name) of a layer, as an include path: "gui/Foo.h".
function(vantle_some_header layer out)
  file(GLOB_RECURSE headers RELATIVE "${CMAKE_SOURCE_DIR}/src" "${CMAKE_SOURCE_DIR}/src/${layer}/*.h")
  list(SORT headers)
  list(GET headers 0 first)
  set(${out} "${first}" PARENT_SCOPE)
endfunction()

# One probe: layer <from> includes a header of layer <to>.
function(vantle_wall_probe from to expect_allowed)
  vantle_some_header(${to} header)
  set(probe "wall_${from}_includes_${to}")
  file(CONFIGURE OUTPUT "${wall_dir}/${probe}.cpp" CONTENT "#include \"${header}\"\n")
  add_library(${probe} OBJECT EXCLUDE_FROM_ALL "${wall_dir}/${probe}.cpp")
  target_link_libraries(${probe} PRIVATE vantle_${from})
  set_target_properties(${probe} PROPERTIES DISABLE_PRECOMPILE_HEADERS ON UNITY_BUILD OFF)
  set(test "layer_wall.${from}-may-not-include-${to}")
  if(expect_allowed)
    set(test "layer_wall.${from}-may-include-${to}")
  endif()
  add_test(NAME ${test} COMMAND ${CMAKE_COMMAND} --build "${CMAKE_BINARY_DIR}" --target ${probe})
  # Probes share the build tree's log, so they run one at a time.
  set_tests_properties(${test} PROPERTIES RESOURCE_LOCK vantle_build_tree)
  if(NOT expect_allowed)
    string(REPLACE "." "\\." header_pattern "${header}")
    set_tests_properties(${test} PROPERTIES
      PASS_REGULAR_EXPRESSION "${header_pattern}: No such file or directory")
  endif()
endfunction()

# The nearest wall of each layer: the first layer above it that it may not use.
foreach(layer IN LISTS VANTLE_PRESENT_LAYERS)
  set(allowed ${VANTLE_LAYER_USES_${layer}})
  set(above FALSE)
  foreach(other IN LISTS VANTLE_PRESENT_LAYERS)
    if(above AND NOT other IN_LIST allowed)
      vantle_wall_probe(${layer} ${other} FALSE)
      break()
    endif()
    if(other STREQUAL layer)
      set(above TRUE)
    endif()
  endforeach()
endforeach()

# The game's layers reach the platform only through the engine.
if(TARGET vantle_gui AND TARGET vantle_backend)
  vantle_wall_probe(gui backend FALSE)
endif()
# And the probes are not failing for some other reason: an allowed include compiles.
if(TARGET vantle_gui AND TARGET vantle_utils)
  vantle_wall_probe(gui utils TRUE)
endif()
