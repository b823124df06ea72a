# The Debian package: `cpack -G DEB` in the build folder writes quillory_<version>_<arch>.deb
# from the install rules of the program, the help pages and the desktop files.
include(GNUInstallDirs)

# A manual page and a changelog go compressed, as Debian's policy asks; -n keeps the gzip
# output free of a time stamp so the package builds the same twice.
set(quillory_doc_dir ${CMAKE_INSTALL_DATADIR}/doc/quillory)
foreach(pair "quillory.1;quillory.1.gz" "changelog;changelog.gz")
  list(GET pair 0 source)
  list(GET pair 1 compressed)
  add_custom_command(
    OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/${compressed}
    COMMAND gzip -9nc ${CMAKE_CURRENT_SOURCE_DIR}/desktop/${source} >
            ${CMAKE_CURRENT_BINARY_DIR}/${compressed}
    DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/desktop/${source}
    VERBATIM)
  list(APPEND quillory_compressed ${CMAKE_CURRENT_BINARY_DIR}/${compressed})
endforeach()
add_custom_target(quillory_compressed_docs ALL DEPENDS ${quillory_compressed})
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/quillory.1.gz
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/changelog.gz desktop/copyright
        DESTINATION ${quillory_doc_dir})

set(CPACK_PACKAGE_NAME quillory)
set(CPACK_PACKAGE_VENDOR "Quillory developers")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "view, compare, install and uninstall fonts")
set(CPACK_PACKAGE_CONTACT "Quillory developers <developers@quillory.org>")
set(CPACK_PACKAGE_INSTALL_DIRECTORY quillory)
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION fonts)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://quillory.org/")
# The first line of the control file's description is the summary above.
set(CPACK_PACKAGE_DESCRIPTION
    "Quillory lists every installed font family, one row per family, each row
drawing the sample text in that very family with the chosen size, style and
colours. Around that list it keeps a list of favourite families, shows the
current family at nine sizes with its design axes and OpenType features, a
character map with key codes and copying, every character of a family by
Unicode block, the naming-table strings of each font file, and a browser
that previews font files and installs them into the user's font folder.")
# The libraries the program links come from dpkg-shlibdeps; what it loads at run time does
# not show there: Qt's SVG icon engine for its own icons, the icon theme the desktop files go
# into, and at least one font for its interface.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "libqt6svg6, hicolor-icon-theme, fontconfig, fonts-dejavu-core | fonts-liberation2 | fonts-noto-core")
# Qt's own catalogues give the standard dialogs (file chooser, message boxes) the user's
# language; the program's catalogues are built into it.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "fonts-noto-core, fonts-noto-cjk")

include(CPack)
