# SPDX-License-Identifier: MIT
# Installs the ORV component library as a CMake package of its own:
#
#   find_package(PalinorORV 1.0 REQUIRED)
#   target_link_libraries(app PRIVATE PalinorORV::Components)
#
# The library is static, so the package carries every library of this project that it links
# (today the modal dialog seam and the platform stand-ins, as PalinorORV::Dialogs and
# PalinorORV::Platform), the headers its public headers include and the headers a linked
# library names as its interface (the dialog seam's host, so that a program can answer the
# components' boxes itself). Libraries and included headers are found by walking the targets
# and the include lines, so a unit that moves between the folders does not need an edit here.
#
# Everything goes into the install component "PalinorORV", left out of a plain install (the
# program's own install and package do not carry development files):
#
#   cmake --install <build> --component PalinorORV --prefix <prefix>

include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

set(PALINOR_ORV_INCLUDEDIR "${CMAKE_INSTALL_INCLUDEDIR}/PalinorORV")
set(PALINOR_ORV_CMAKEDIR "${CMAKE_INSTALL_LIBDIR}/cmake/PalinorORV")

# The project's own library targets that `target` links, directly or through others, and the
# Qt components among all the libraries linked on the way.
function(_palinor_orv_closure target out_targets out_qt)
  set(pending ${target})
  set(seen)
  set(qt)
  while(pending)
    list(POP_FRONT pending current)
    get_target_property(links ${current} LINK_LIBRARIES)
    get_target_property(interface_links ${current} INTERFACE_LINK_LIBRARIES)
    foreach(link IN LISTS links interface_links)
      if(link MATCHES "^Qt6::(.+)$")
        list(APPEND qt ${CMAKE_MATCH_1})
      elseif(TARGET ${link})
        get_target_property(imported ${link} IMPORTED)
        get_target_property(aliased ${link} ALIASED_TARGET)
        if(aliased)
          set(link ${aliased})
        endif()
        if(NOT imported AND NOT link IN_LIST seen AND NOT link STREQUAL target)
          list(APPEND seen ${link})
          list(APPEND pending ${link})
        endif()
      endif()
    endforeach()
  endwhile()
  list(REMOVE_DUPLICATES qt)
  set(${out_targets} ${seen} PARENT_SCOPE)
  set(${out_qt} ${qt} PARENT_SCOPE)
endfunction()

# Include folders of the build tree hold only for the build; installed, the headers are in one
# folder.
function(_palinor_orv_relocatable_includes target)
  get_target_property(dirs ${target} INTERFACE_INCLUDE_DIRECTORIES)
  if(NOT dirs)
    return()
  endif()
  set(fixed)
  foreach(dir IN LISTS dirs)
    if(dir MATCHES "^\\$<")
      list(APPEND fixed "${dir}")
    else()
      list(APPEND fixed "$<BUILD_INTERFACE:${dir}>")
    endif()
  endforeach()
  list(APPEND fixed "$<INSTALL_INTERFACE:${PALINOR_ORV_INCLUDEDIR}>")
  list(REMOVE_DUPLICATES fixed)
  set_property(TARGET ${target} PROPERTY INTERFACE_INCLUDE_DIRECTORIES "${fixed}")
endfunction()

# The headers to install: the library's own, those a linked library names as its interface
# (target property PALINOR_ORV_HEADERS), and every header of a linked library that one of them
# includes (followed through those headers too).
function(_palinor_orv_public_headers library_dir dependency_dirs extra_headers out)
  file(GLOB headers "${library_dir}/*.h")
  list(APPEND headers ${extra_headers})
  set(pending ${headers})
  set(result ${headers})
  while(pending)
    list(POP_FRONT pending header)
    file(STRINGS "${header}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"[^\"]+\"")
    foreach(line IN LISTS lines)
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\".*$" "\\1" name "${line}")
      foreach(dir IN ITEMS ${library_dir} ${dependency_dirs})
        if(EXISTS "${dir}/${name}")
          if(NOT "${dir}/${name}" IN_LIST result)
            list(APPEND result "${dir}/${name}")
            list(APPEND pending "${dir}/${name}")
          endif()
          break()
        endif()
      endforeach()
    endforeach()
  endwhile()
  set(${out} ${result} PARENT_SCOPE)
endfunction()

# palinor_orv_package(TARGET <library> VERSION <x.y.z> [EXTRA_HEADERS <files>...])
function(palinor_orv_package)
  cmake_parse_arguments(ARG "" "TARGET;VERSION" "EXTRA_HEADERS" ${ARGN})
  set(library ${ARG_TARGET})
  get_target_property(library_dir ${library} SOURCE_DIR)

  _palinor_orv_closure(${library} dependencies qt_components)
  set(dependency_dirs)
  set(dependency_headers)
  foreach(dependency IN LISTS dependencies)
    get_target_property(type ${dependency} TYPE)
    if(NOT type STREQUAL "STATIC_LIBRARY" AND NOT type STREQUAL "INTERFACE_LIBRARY")
      message(FATAL_ERROR "PalinorORV links ${dependency} (${type}); only static libraries "
                          "of this project can go into its package")
    endif()
    # palinor_platform becomes PalinorORV::Platform in the package.
    string(REGEX REPLACE "^palinor_" "" short ${dependency})
    string(SUBSTRING ${short} 0 1 first)
    string(TOUPPER ${first} first)
    string(SUBSTRING ${short} 1 -1 rest)
    set_target_properties(${dependency} PROPERTIES EXPORT_NAME "${first}${rest}")
    if(type STREQUAL "STATIC_LIBRARY")
      set_target_properties(${dependency} PROPERTIES OUTPUT_NAME "PalinorORV${first}${rest}")
    endif()
    _palinor_orv_relocatable_includes(${dependency})
    get_target_property(dir ${dependency} SOURCE_DIR)
    list(APPEND dependency_dirs ${dir})
    get_target_property(interface_headers ${dependency} PALINOR_ORV_HEADERS)
    if(interface_headers)
      list(APPEND dependency_headers ${interface_headers})
    endif()
  endforeach()
  _palinor_orv_relocatable_includes(${library})

  _palinor_orv_public_headers(${library_dir} "${dependency_dirs}" "${dependency_headers}" headers)
  install(TARGETS ${library} ${dependencies} EXPORT PalinorORVTargets
    ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT PalinorORV EXCLUDE_FROM_ALL
    LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT PalinorORV EXCLUDE_FROM_ALL
    INCLUDES DESTINATION ${PALINOR_ORV_INCLUDEDIR})
  install(FILES ${headers} ${ARG_EXTRA_HEADERS} DESTINATION ${PALINOR_ORV_INCLUDEDIR}
    COMPONENT PalinorORV EXCLUDE_FROM_ALL)
  install(EXPORT PalinorORVTargets NAMESPACE PalinorORV:: DESTINATION ${PALINOR_ORV_CMAKEDIR}
    COMPONENT PalinorORV EXCLUDE_FROM_ALL)

  set(PALINOR_ORV_QT_COMPONENTS ${qt_components})
  configure_package_config_file(
    "${PROJECT_SOURCE_DIR}/cmake/PalinorORVConfig.cmake.in"
    "${CMAKE_CURRENT_BINARY_DIR}/PalinorORVConfig.cmake"
    INSTALL_DESTINATION ${PALINOR_ORV_CMAKEDIR})
  write_basic_package_version_file("${CMAKE_CURRENT_BINARY_DIR}/PalinorORVConfigVersion.cmake"
    VERSION ${ARG_VERSION} COMPATIBILITY SameMajorVersion)
  install(FILES "${CMAKE_CURRENT_BINARY_DIR}/PalinorORVConfig.cmake"
                "${CMAKE_CURRENT_BINARY_DIR}/PalinorORVConfigVersion.cmake"
    DESTINATION ${PALINOR_ORV_CMAKEDIR} COMPONENT PalinorORV EXCLUDE_FROM_ALL)
endfunction()
