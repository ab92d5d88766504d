# Debian packages for both programs: `cpack -G DEB` in the build directory writes tresslo_<version>_<arch>.deb
# (the command-line tool) and vexlo_<version>_<arch>.deb (the desktop app with its desktop integration).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tresslo)
set(CPACK_PACKAGE_VENDOR "Vexlo")
set(CPACK_PACKAGE_CONTACT "Vexlo <support@vexlo.app>")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://vexlo.app")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR}/packages)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL tresslo)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_SECTION devel)

set(CPACK_DEBIAN_TRESSLO_PACKAGE_NAME tresslo)
set(CPACK_COMPONENT_TRESSLO_DESCRIPTION
  "Swift source formatter and linter\nRewrites Swift source to a consistent layout and reports lint findings.")

if(TARGET vexlo)
  list(APPEND CPACK_COMPONENTS_ALL vexlo)
  set(CPACK_DEBIAN_VEXLO_PACKAGE_NAME vexlo)
  set(CPACK_DEBIAN_VEXLO_PACKAGE_SECTION utils)
  set(CPACK_COMPONENT_VEXLO_DESCRIPTION
    "Desktop companion of the tresslo Swift formatter\nEdits the tresslo configuration of Xcode projects, with previews of the formatted code.")
  # The SVG icon is drawn by Qt's SVG image plugin, which no library dependency names.
  set(CPACK_DEBIAN_VEXLO_PACKAGE_DEPENDS "libqt6svg6")
endif()

include(CPack)
