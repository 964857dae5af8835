target_sources(morvane_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/LanguageDispatcher.h
  ${CMAKE_CURRENT_LIST_DIR}/LanguageDispatcher.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Languages.h
  ${CMAKE_CURRENT_LIST_DIR}/Languages.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LanguageFonts.h
  ${CMAKE_CURRENT_LIST_DIR}/LanguageFonts.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HelpFiles.h
  ${CMAKE_CURRENT_LIST_DIR}/HelpFiles.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HelpLinks.h
  ${CMAKE_CURRENT_LIST_DIR}/HelpLinks.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HelpPageCheck.h
  ${CMAKE_CURRENT_LIST_DIR}/HelpPageCheck.cpp
  ${CMAKE_CURRENT_LIST_DIR}/VersionInfo.h
  ${CMAKE_CURRENT_LIST_DIR}/VersionInfo.cpp)

# The built-in help viewer reads compiled help files with chmlib, in a child
# process (ChmReaderChild); Windows opens them in the system's viewer instead.
# Debian's libchm-dev ships no .pc file.
if(NOT WIN32)
  find_path(CHM_INCLUDE_DIR chm_lib.h REQUIRED)
  find_library(CHM_LIBRARY chm REQUIRED)
  target_sources(morvane_core PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/ChmArchive.h
    ${CMAKE_CURRENT_LIST_DIR}/ChmArchive.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ChmWire.h
    ${CMAKE_CURRENT_LIST_DIR}/ChmReaderChild.h
    ${CMAKE_CURRENT_LIST_DIR}/ChmReaderChild.cpp)
  target_include_directories(morvane_core PRIVATE ${CHM_INCLUDE_DIR})
  target_link_libraries(morvane_core PUBLIC ${CHM_LIBRARY})
endif()

# The eleven translations, compiled and embedded at ":/i18n/morvane_<code>.qm".
# Portuguese is the language of the source texts and has none.
# translations/update.sh refreshes the .ts files from the code.
set(MORVANE_LANGUAGE_CODES en fr es de it fi hu pl ro sv tr)
set(MORVANE_TS_FILES)
foreach(code ${MORVANE_LANGUAGE_CODES})
  list(APPEND MORVANE_TS_FILES ${PROJECT_SOURCE_DIR}/translations/morvane_${code}.ts)
endforeach()
qt_add_translations(morvane_core
  TS_FILES ${MORVANE_TS_FILES}
  RESOURCE_PREFIX "/i18n"
  LRELEASE_OPTIONS -silent)
