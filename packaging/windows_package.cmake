# Packages the Windows program: a zip holding pelorin.exe and a short
# Japanese and English readme, and, where makensis is installed, an NSIS
# installer with a Start-menu entry and an uninstaller.
install(TARGETS pelorin RUNTIME DESTINATION .)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/windows/README.txt DESTINATION .)

set(CPACK_PACKAGE_NAME Pelorin)
set(CPACK_PACKAGE_VENDOR Pelorin)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Share-trading calculator")
set(CPACK_PACKAGE_FILE_NAME pelorin-${PROJECT_VERSION}-windows-x64)
set(CPACK_PACKAGE_INSTALL_DIRECTORY Pelorin)
set(CPACK_PACKAGE_EXECUTABLES pelorin Pelorin)
set(CPACK_GENERATOR ZIP)

find_program(PELORIN_MAKENSIS makensis)
if(PELORIN_MAKENSIS)
  list(APPEND CPACK_GENERATOR NSIS)
endif()
set(CPACK_NSIS_DISPLAY_NAME Pelorin)
set(CPACK_NSIS_PACKAGE_NAME Pelorin)
set(CPACK_NSIS_EXECUTABLES_DIRECTORY .)
set(CPACK_NSIS_INSTALLED_ICON_NAME pelorin.exe)
set(CPACK_NSIS_MUI_ICON ${PROJECT_SOURCE_DIR}/resources/mainicon.ico)
set(CPACK_NSIS_MUI_UNIICON ${PROJECT_SOURCE_DIR}/resources/mainicon.ico)
set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL ON)
set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)

include(CPack)
