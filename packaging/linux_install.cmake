# What `cmake --install` puts on a Linux desktop: the program (from
# shell/qt), its menu entry, theme icons, AppStream metadata and manual pages.
# debian/ packages exactly these files.

# The home page is written once, in debian/control, where Debian's tools read
# it; the manual and the AppStream metadata take it from there. It is a
# placeholder until the project has a public home (docs/packaging.md).
file(STRINGS ${PROJECT_SOURCE_DIR}/debian/control pelorin_homepage_line REGEX "^Homepage: ")
string(REGEX REPLACE "^Homepage: *" "" PELORIN_HOMEPAGE "${pelorin_homepage_line}")
if(NOT PELORIN_HOMEPAGE MATCHES "^https://")
  message(FATAL_ERROR "debian/control names no https Homepage")
endif()
# The pages' pictures as the home page serves them from its main branch;
# no release or tag is named, as none is published yet.
set(PELORIN_SCREENSHOT_URL "${PELORIN_HOMEPAGE}/raw/main/docs")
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

install(FILES ${pelorin_generated}/${PELORIN_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${pelorin_generated}/${PELORIN_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(size IN LISTS PELORIN_ICON_SIZES)
  install(FILES ${PROJECT_SOURCE_DIR}/resources/icons/pelorin-${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
          RENAME ${PELORIN_APP_ID}.png)
endforeach()
install(FILES ${PROJECT_SOURCE_DIR}/resources/icons/pelorin.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME ${PELORIN_APP_ID}.svg)
install(FILES ${pelorin_generated}/pelorin.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${pelorin_generated}/pelorin.ja.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/ja/man1
        RENAME pelorin.1)
