# Packages the Windows program: a zip holding pelorin.exe, a short Japanese
# and English readme, Pelorin's licence and the notices of the runtime
# libraries linked into the exe; and, where makensis is installed, a 64-bit
# NSIS installer of the same files (packaging/windows/NSIS.template.in).
install(TARGETS pelorin RUNTIME DESTINATION .)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/windows/README.txt
              ${PROJECT_SOURCE_DIR}/packaging/windows/THIRD-PARTY-NOTICES.txt
        DESTINATION .)
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION . RENAME LICENSE.txt)

set(CPACK_PACKAGE_NAME Pelorin)
set(CPACK_PACKAGE_VENDOR "The Pelorin developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Share-trading calculator")
set(CPACK_PACKAGE_FILE_NAME pelorin-${PROJECT_VERSION}-windows-x64)
set(CPACK_GENERATOR ZIP)

find_program(PELORIN_MAKENSIS makensis)
if(PELORIN_MAKENSIS)
  list(APPEND CPACK_GENERATOR NSIS)
endif()
# CPack takes NSIS.template.in from here instead of its own.
set(CPACK_MODULE_PATH ${PROJECT_SOURCE_DIR}/packaging/windows)
set(CPACK_NSIS_MUI_ICON ${PROJECT_SOURCE_DIR}/resources/mainicon.ico)
set(CPACK_NSIS_MUI_UNIICON ${PROJECT_SOURCE_DIR}/resources/mainicon.ico)
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)

include(CPack)
