# Every header compiles on its own: each gets a generated one-line translation unit that
# includes only it, compiled with the include paths and definitions of the library it belongs
# to. `header_check` builds them all (and is part of the default build when tests are on).
add_custom_target(header_check)

# detailer_header_check(library): the headers of the folders the library was made from.
function(detailer_header_check library)
  get_target_property(folders ${library} DETAILER_FOLDERS)
  get_target_property(excluded ${library} DETAILER_EXCLUDE)
  if(NOT excluded)
    set(excluded "")
  endif()
  set(headers "")
  foreach(folder IN LISTS folders)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/${folder}/*.h)
    list(APPEND headers ${found})
  endforeach()
  foreach(folder IN LISTS excluded)
    list(FILTER headers EXCLUDE REGEX "^${folder}/")
  endforeach()
  set(units "")
  foreach(header IN LISTS headers)
    set(unit ${CMAKE_BINARY_DIR}/header_check/${header}.cpp)
    # Written only when it changes, so a new configure rebuilds nothing.
    file(CONFIGURE OUTPUT ${unit} CONTENT "#include \"${header}\"\n")
    list(APPEND units ${unit})
  endforeach()
  add_library(header_check_${library} OBJECT ${units})
  target_link_libraries(header_check_${library} PRIVATE ${library})
  add_dependencies(header_check header_check_${library})
endfunction()
