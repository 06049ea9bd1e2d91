# SPDX-License-Identifier: MIT
# Libraries of the program that must stay free of widgets (the document, the game's data, the
# readability rules) are checked at configure time: they may not link Qt Widgets themselves, and
# none of their sources may include a header of Qt Widgets. They may use the component library
# for its colour and text utilities.
function(palinor_check_no_widgets target)
  # A deferred call reads its arguments when it runs: put the name in now.
  cmake_language(EVAL CODE
    "cmake_language(DEFER DIRECTORY \"${CMAKE_SOURCE_DIR}\" CALL _palinor_check_no_widgets ${target})")
endfunction()

function(_palinor_check_no_widgets target)
  get_target_property(links ${target} LINK_LIBRARIES)
  if("Qt6::Widgets" IN_LIST links)
    message(FATAL_ERROR "${target} links Qt Widgets; it must stay free of widgets")
  endif()
  get_target_property(widget_dirs Qt6::Widgets INTERFACE_INCLUDE_DIRECTORIES)
  set(widget_headers)
  foreach(dir IN LISTS widget_dirs)
    if(dir MATCHES "QtWidgets$" AND IS_DIRECTORY "${dir}")
      file(GLOB names RELATIVE "${dir}" "${dir}/Q*")
      list(APPEND widget_headers ${names})
    endif()
  endforeach()
  if(NOT widget_headers)
    message(FATAL_ERROR "Qt Widgets' headers not found; cannot check ${target}")
  endif()
  list(JOIN widget_headers "|" alternatives)
  get_target_property(sources ${target} SOURCES)
  get_target_property(source_dir ${target} SOURCE_DIR)
  foreach(source IN LISTS sources)
    if(NOT source MATCHES "\\.(cpp|h)$")
      continue()
    endif()
    if(NOT IS_ABSOLUTE "${source}")
      set(source "${source_dir}/${source}")
    endif()
    file(STRINGS "${source}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*<(QtWidgets/)?(${alternatives})>")
    if(includes)
      list(GET includes 0 first)
      message(FATAL_ERROR "${source} includes a Qt Widgets header (${first}); ${target} must stay free of widgets")
    endif()
  endforeach()
endfunction()
