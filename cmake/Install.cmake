# SPDX-License-Identifier: MIT
# Installation under a prefix (cmake --install) and the Debian package (cpack -G DEB).
#
# Components: "palinor" is the program with its desktop entry, icon, AppStream metainfo, man
# page and copyright; "gallery" is the component gallery, a second program for developers. A
# plain `cmake --install` installs both; the Debian package holds the program only.
include(GNUInstallDirs)

set(PALINOR_APP_ID "org.example.palinor" CACHE STRING
  "Reverse-DNS id of the desktop entry, icon and AppStream metainfo")
# No web page is named until the project has one: the metainfo and the package then leave the
# address out rather than show a stand-in.
set(PALINOR_HOMEPAGE "" CACHE STRING "The project's web page (ending in /), if it has one")
set(PALINOR_METAINFO_WEB "")
if(PALINOR_HOMEPAGE)
  set(PALINOR_METAINFO_WEB "  <url type=\"homepage\">${PALINOR_HOMEPAGE}</url>
  <!-- The image is packaging/screenshots/palinor-main-window.png (take.sh there takes it),
       published in the web page's screenshots/ folder. -->
  <screenshots>
    <screenshot type=\"default\">
      <caption>The chat colors of a game settings file with the preview</caption>
      <image>${PALINOR_HOMEPAGE}screenshots/palinor-main-window.png</image>
    </screenshot>
  </screenshots>
")
endif()
set(PALINOR_RELEASE_DATE "2026-12-15")

set(_packaging "${CMAKE_CURRENT_LIST_DIR}/../packaging")
set(_generated "${CMAKE_BINARY_DIR}/packaging")

# The program names the desktop entry it belongs to (its window icon, app/artwork/AppIcon.qrc, is the
# same artwork).
target_compile_definitions(palinor_document PUBLIC PALINOR_APP_ID="${PALINOR_APP_ID}")

set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

# The Qt libraries come from the system; an installed program needs no run-time search path.
set_target_properties(palinor PROPERTIES INSTALL_RPATH "")
if(TARGET palinor_gallery)
  set_target_properties(palinor_gallery PROPERTIES INSTALL_RPATH "")
endif()

install(TARGETS palinor RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}" COMPONENT palinor)
if(TARGET palinor_gallery)
  install(TARGETS palinor_gallery RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}" COMPONENT gallery)
endif()

# What follows is the Linux desktop's: desktop entry, hicolor icons, metainfo, man page and the
# Debian package (docs/windows.md says what a Windows build installs instead).
if(NOT (UNIX AND NOT APPLE))
  return()
endif()

configure_file("${_packaging}/palinor.desktop.in" "${_generated}/${PALINOR_APP_ID}.desktop" @ONLY)
configure_file("${_packaging}/palinor.metainfo.xml.in"
  "${_generated}/${PALINOR_APP_ID}.metainfo.xml" @ONLY)
configure_file("${_packaging}/palinor.1.in" "${_generated}/palinor.1" @ONLY)
# Man pages are installed compressed, as Debian's policy asks.
find_program(PALINOR_GZIP gzip REQUIRED)
add_custom_command(OUTPUT "${_generated}/palinor.1.gz"
  COMMAND "${PALINOR_GZIP}" -9 -n -c "${_generated}/palinor.1" > "${_generated}/palinor.1.gz"
  DEPENDS "${_generated}/palinor.1" VERBATIM)
add_custom_target(palinor_manpage ALL DEPENDS "${_generated}/palinor.1.gz")

install(FILES "${_generated}/${PALINOR_APP_ID}.desktop"
  DESTINATION "${CMAKE_INSTALL_DATADIR}/applications" COMPONENT palinor)
install(FILES "${_generated}/${PALINOR_APP_ID}.metainfo.xml"
  DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo" COMPONENT palinor)
install(FILES "${_packaging}/icons/palinor.svg"
  DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps"
  RENAME "${PALINOR_APP_ID}.svg" COMPONENT palinor)
foreach(size 16 22 24 32 48 64 128 256)
  install(FILES "${_packaging}/icons/palinor-${size}.png"
    DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps"
    RENAME "${PALINOR_APP_ID}.png" COMPONENT palinor)
endforeach()
install(FILES "${_generated}/palinor.1.gz" DESTINATION "${CMAKE_INSTALL_MANDIR}/man1"
  COMPONENT palinor)
install(FILES "${_packaging}/copyright" DESTINATION "${CMAKE_INSTALL_DATADIR}/doc/palinor"
  COMPONENT palinor)
# The player's guide with its screenshots; Help > Palinor Guide shows this copy.
install(FILES "${CMAKE_CURRENT_LIST_DIR}/../docs/guide.md"
  DESTINATION "${CMAKE_INSTALL_DATADIR}/doc/palinor" COMPONENT palinor)
install(DIRECTORY "${CMAKE_CURRENT_LIST_DIR}/../docs/guide/"
  DESTINATION "${CMAKE_INSTALL_DATADIR}/doc/palinor/guide" COMPONENT palinor
  FILES_MATCHING PATTERN "*.png")

# --- Debian package: palinor_<version>_<arch>.deb ---
set(CPACK_GENERATOR "DEB")
set(CPACK_PACKAGE_NAME "palinor")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_VENDOR "Palinor developers")
set(CPACK_PACKAGE_CONTACT "Palinor developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "editor for the chat text colours of the EverQuest client")
set(CPACK_PACKAGE_DESCRIPTION
  "Palinor opens the EverQuest client's eqclient.ini, lists every chat colour of its
[TextColors] section drawn in its colour, previews an example line of chat over a
light, dark or picture background, and writes changed colours back into the same
file without touching anything else in it.")
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
set(CPACK_STRIP_FILES ON)
# Only the program's component, in one package named after the project.
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL palinor)
set(CPACK_COMPONENTS_GROUPING ALL_COMPONENTS_IN_ONE)
set(CPACK_DEBIAN_PACKAGE_NAME "palinor")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION "games")
set(CPACK_DEBIAN_PACKAGE_PRIORITY "optional")
if(PALINOR_HOMEPAGE)
  set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${PALINOR_HOMEPAGE}")
endif()
# The Qt libraries the program links (libqt6core6, libqt6gui6 with the xcb platform plugin,
# libqt6widgets6) and the C++ runtime, with versions, from dpkg-shlibdeps.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Wayland sessions: without the plugin Qt falls back to XWayland.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
