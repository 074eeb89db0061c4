# The game's data files (content/ without its code) copied to a "content" folder beside the
# executable, where the game looks for them; `cmake --install` puts both side by side too, so
# a built or installed game runs away from its source tree.
set(content_source ${CMAKE_SOURCE_DIR}/content)
set(content_output ${CMAKE_BINARY_DIR}/content)
file(GLOB_RECURSE content_files CONFIGURE_DEPENDS RELATIVE ${content_source} ${content_source}/*)
list(FILTER content_files EXCLUDE REGEX "\\.(cpp|h)$")
set(content_copies "")
foreach(file IN LISTS content_files)
  add_custom_command(OUTPUT ${content_output}/${file}
    COMMAND ${CMAKE_COMMAND} -E copy ${content_source}/${file} ${content_output}/${file}
    DEPENDS ${content_source}/${file} VERBATIM)
  list(APPEND content_copies ${content_output}/${file})
endforeach()
add_custom_target(content_folder ALL DEPENDS ${content_copies})
add_dependencies(detailer content_folder)

install(TARGETS detailer RUNTIME DESTINATION .)
install(DIRECTORY ${content_output} DESTINATION .)
