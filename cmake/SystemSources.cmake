# SPDX-License-Identifier: MIT
# A seam whose code differs between systems has one file per system behind one header: X.cpp is
# the POSIX one and X_win.cpp the Windows one. Removes from the list in `var` the files that are
# not this system's.
function(palinor_system_sources var)
  set(sources ${${var}})
  set(windows_sources ${sources})
  list(FILTER windows_sources INCLUDE REGEX "_win\\.cpp$")
  if(WIN32)
    foreach(windows_source IN LISTS windows_sources)
      string(REGEX REPLACE "_win\\.cpp$" ".cpp" posix_source "${windows_source}")
      list(REMOVE_ITEM sources "${posix_source}")
    endforeach()
  else()
    list(REMOVE_ITEM sources ${windows_sources})
  endif()
  set(${var} ${sources} PARENT_SCOPE)
endfunction()
