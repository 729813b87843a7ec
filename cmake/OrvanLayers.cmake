# The layers of the core. Each is one library of the sources in src/<folder>, linking only the
# layers it names, which lie below it.
#
# A static library links whatever its user's program supplies, so a call against the direction
# would go unnoticed in the game's programs, which link every layer. Each layer with sources
# therefore has a link check, built with everything else: a program that links every object of the
# layer and nothing but the layers below it. A call from a layer to one above it is an undefined
# reference there, and the build fails.
function(orvan_layer name folder)
  file(GLOB sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${folder}/*.cpp)
  if(NOT sources)
    # A layer of headers only, so far: its users still get the layers below it.
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} INTERFACE ${ARGN})
    return()
  endif()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARGN})
  orvan_layer_link_check(${name})
endfunction()

function(orvan_layer_link_check library)
  set(main ${PROJECT_BINARY_DIR}/layer_link_check.cpp)
  file(CONFIGURE OUTPUT ${main} CONTENT "// The layer's objects, all of them, must link against the layers below it alone.\nint main() { return 0; }\n")
  add_executable(${library}_link_check ${main})
  target_link_libraries(${library}_link_check PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${library}>")
endfunction()
