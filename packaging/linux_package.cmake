# What `cmake --install` puts on a Linux desktop, and the .deb that CPack
# builds from the same files (`cpack -G DEB` in the build tree).

set(PELORIN_HOMEPAGE "https://github.com/pelorin/pelorin" CACHE STRING
    "The project's home page, named in the package, the manual and the AppStream metadata")
set(PELORIN_SCREENSHOT_URL "https://raw.githubusercontent.com/pelorin/pelorin/v${PROJECT_VERSION}/docs"
    CACHE STRING "Where the AppStream metadata finds the pages' screenshots (docs/ of this release)")
set(PELORIN_MAINTAINER "The Pelorin developers <developers@pelorin.invalid>" CACHE STRING
    "The package's maintainer, name and address")
# The day PROJECT_VERSION was released; the AppStream release and the manual carry it.
set(PELORIN_RELEASE_DATE 2026-12-12)

set(pelorin_packaging ${PROJECT_SOURCE_DIR}/packaging)
set(pelorin_generated ${PROJECT_BINARY_DIR}/packaging)
configure_file(${pelorin_packaging}/linux/pelorin.desktop.in
               ${pelorin_generated}/${PELORIN_APP_ID}.desktop @ONLY)
configure_file(${pelorin_packaging}/linux/pelorin.metainfo.xml.in
               ${pelorin_generated}/${PELORIN_APP_ID}.metainfo.xml @ONLY)
configure_file(${pelorin_packaging}/linux/pelorin.1.in ${pelorin_generated}/pelorin.1 @ONLY)
configure_file(${pelorin_packaging}/linux/pelorin.ja.1.in ${pelorin_generated}/pelorin.ja.1 @ONLY)
configure_file(${pelorin_packaging}/debian/copyright.in ${pelorin_generated}/copyright @ONLY)
configure_file(${pelorin_packaging}/debian/changelog.in ${pelorin_generated}/changelog @ONLY)

# Debian wants the manual and the changelog compressed the same way every time:
# -9 for size, -n to leave out the name and time stamp.
add_custom_command(
  OUTPUT ${pelorin_generated}/pelorin.1.gz ${pelorin_generated}/pelorin.ja.1.gz
         ${pelorin_generated}/changelog.gz
  COMMAND gzip -9nkf pelorin.1 pelorin.ja.1 changelog
  DEPENDS ${pelorin_generated}/pelorin.1 ${pelorin_generated}/pelorin.ja.1
          ${pelorin_generated}/changelog
  WORKING_DIRECTORY ${pelorin_generated}
  VERBATIM)
add_custom_target(pelorin_compressed_docs ALL
  DEPENDS ${pelorin_generated}/pelorin.1.gz ${pelorin_generated}/pelorin.ja.1.gz
          ${pelorin_generated}/changelog.gz)

install(FILES ${pelorin_generated}/${PELORIN_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${pelorin_generated}/${PELORIN_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(size IN ITEMS 16 24 32 48 64 128 256)
  install(FILES ${PROJECT_SOURCE_DIR}/resources/icons/pelorin-${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
          RENAME ${PELORIN_APP_ID}.png)
endforeach()
install(FILES ${PROJECT_SOURCE_DIR}/resources/icons/pelorin.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME ${PELORIN_APP_ID}.svg)
install(FILES ${pelorin_generated}/pelorin.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${pelorin_generated}/pelorin.ja.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/ja/man1
        RENAME pelorin.1.gz)
# GNUInstallDirs' DOCDIR would take the capitalised project name; Debian wants
# the package's.
install(FILES ${pelorin_generated}/copyright ${pelorin_generated}/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/pelorin)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME pelorin)
set(CPACK_PACKAGE_VENDOR "The Pelorin developers")
set(CPACK_PACKAGE_CONTACT "${PELORIN_MAINTAINER}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION math)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${PELORIN_HOMEPAGE}")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# The libraries the program links come from dpkg-shlibdeps. What it loads at
# run time without linking is added by hand: Qt's platform plugins (no window
# without them), a Japanese font (without one every caption is a row of boxes)
# and Qt's translations of its own texts.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "qt6-qpa-plugins, fonts-ipafont-gothic | fonts-vlgothic | fonts-noto-cjk, qt6-translations-l10n")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "calculator for share trading in yen")
# CPack puts the summary above this as the synopsis line.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Pelorin is a small calculator for buying shares, with a Japanese interface
and amounts in yen. It is one window that stays on top of the others, with
two pages:
 - quantity: how many shares the buying power buys in whole lots of the
   chosen trading unit, and what remains;
 - profit and loss: the take-profit and stop-loss prices for two
   percentages, and the profit and the loss at those prices.

It works only on what is typed into it: it stores nothing and uses no
network.")
include(CPack)
