# detailer_library(name FOLDERS folder... [EXCLUDE folder...] LINKS target... [PRIVATE_LINKS target...]): one library
# from every .cpp below the folders (the excluded folders left out). Sources are globbed, so a
# new file needs no CMake edit. Static, unless DETAILER_SHARED_LIBS (the test trees: a dozen
# test executables then share one copy of the game instead of linking it a dozen times).
function(detailer_library name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "FOLDERS;EXCLUDE;LINKS;PRIVATE_LINKS")
  set(sources "")
  foreach(folder IN LISTS arg_FOLDERS)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${folder}/*.cpp)
    list(APPEND sources ${found})
  endforeach()
  foreach(folder IN LISTS arg_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX "^${CMAKE_SOURCE_DIR}/${folder}/")
  endforeach()
  if(DETAILER_SHARED_LIBS)
    set(kind SHARED)
  else()
    set(kind STATIC)
  endif()
  add_library(${name} ${kind} ${sources} ${CMAKE_SOURCE_DIR}/cmake/empty.cpp)
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${arg_LINKS} PRIVATE ${arg_PRIVATE_LINKS})
  # Kept for the header check, which compiles the same folders' headers.
  set_target_properties(${name} PROPERTIES DETAILER_FOLDERS "${arg_FOLDERS}" DETAILER_EXCLUDE "${arg_EXCLUDE}")
endfunction()
