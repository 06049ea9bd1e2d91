# SPDX-License-Identifier: MIT
# Libraries of the program that must stay free of widgets (the document, the game's data, the
# readability rules) are checked at configure time, with everything they link: neither they nor
# any library of this project that they link, directly or through others, may link Qt Widgets,
# and none of the sources of those libraries may include a header of Qt Widgets. They may use
# the component library's core (palinor_core: colours, texts and numbers), not its widgets
# (palinor_components).

function(palinor_check_no_widgets target)
  # A deferred call reads its arguments when it runs: put the name in now.
  cmake_language(EVAL CODE
    "cmake_language(DEFER DIRECTORY \"${CMAKE_SOURCE_DIR}\" CALL _palinor_check_no_widgets ${target})")
endfunction()

# The headers of Qt Widgets, as a regular expression of alternatives.
function(_palinor_widget_headers out)
  get_target_property(widget_dirs Qt6::Widgets INTERFACE_INCLUDE_DIRECTORIES)
  set(widget_headers)
  foreach(dir IN LISTS widget_dirs)
    if(dir MATCHES "QtWidgets$" AND IS_DIRECTORY "${dir}")
      file(GLOB names RELATIVE "${dir}" "${dir}/Q*")
      list(APPEND widget_headers ${names})
    endif()
  endforeach()
  if(NOT widget_headers)
    message(FATAL_ERROR "Qt Widgets' headers not found; cannot check the libraries that must stay free of widgets")
  endif()
  list(JOIN widget_headers "|" alternatives)
  set(${out} "${alternatives}" PARENT_SCOPE)
endfunction()

function(_palinor_check_no_widgets target)
  # Every library of this project that the target links, however deep (the library package's
  # closure of links, cmake/PalinorORVPackage.cmake), and the Qt libraries among their links.
  _palinor_orv_closure(${target} libraries qt)
  if("Widgets" IN_LIST qt)
    set(carriers)
    foreach(library IN ITEMS ${target} ${libraries})
      get_target_property(links ${library} LINK_LIBRARIES)
      get_target_property(interface_links ${library} INTERFACE_LINK_LIBRARIES)
      if("Qt6::Widgets" IN_LIST links OR "Qt6::Widgets" IN_LIST interface_links)
        list(APPEND carriers ${library})
      endif()
    endforeach()
    list(JOIN carriers ", " carriers)
    message(FATAL_ERROR "${target} links Qt Widgets through ${carriers}; it must stay free of widgets "
                        "(the component library's colour, text and number code is palinor_core)")
  endif()

  _palinor_widget_headers(alternatives)
  foreach(library IN ITEMS ${target} ${libraries})
    get_target_property(sources ${library} SOURCES)
    get_target_property(source_dir ${library} SOURCE_DIR)
    foreach(source IN LISTS sources)
      if(source MATCHES "^\\$<" OR NOT source MATCHES "\\.(cpp|h)$")
        continue()
      endif()
      if(NOT IS_ABSOLUTE "${source}")
        set(source "${source_dir}/${source}")
      endif()
      file(STRINGS "${source}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*<(QtWidgets/)?(${alternatives})>")
      if(includes)
        list(GET includes 0 first)
        message(FATAL_ERROR "${source} includes a Qt Widgets header (${first}); ${target} links "
                            "${library}, and must stay free of widgets")
      endif()
    endforeach()
  endforeach()
endfunction()
