target_sources(morvane_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/LanguageDispatcher.h
  ${CMAKE_CURRENT_LIST_DIR}/LanguageDispatcher.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Languages.h
  ${CMAKE_CURRENT_LIST_DIR}/Languages.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LanguageFonts.h
  ${CMAKE_CURRENT_LIST_DIR}/LanguageFonts.cpp
  ${CMAKE_CURRENT_LIST_DIR}/VersionInfo.h
  ${CMAKE_CURRENT_LIST_DIR}/VersionInfo.cpp)
# The eleven translations, compiled and embedded at ":/i18n/morvane_<code>.qm".
# Portuguese is the language of the source texts and has none.
# translations/update.sh refreshes the .ts files from the code.
set(MORVANE_LANGUAGE_CODES en fr es de it fi hu pl ro sv tr)
set(MORVANE_TS_FILES)
foreach(code ${MORVANE_LANGUAGE_CODES})
  list(APPEND MORVANE_TS_FILES ${PROJECT_SOURCE_DIR}/translations/morvane_${code}.ts)
endforeach()
# The program's own texts for Qt's buttons and dialogs where Qt ships none
# (Romanian, Swedish) or Brazilian words (Portuguese), at ":/i18n/dialogs_<code>.qm";
# written by hand, update.sh leaves them alone.
foreach(code pt ro sv)
  list(APPEND MORVANE_TS_FILES ${PROJECT_SOURCE_DIR}/translations/dialogs_${code}.ts)
endforeach()
qt_add_translations(morvane_core
  TS_FILES ${MORVANE_TS_FILES}
  RESOURCE_PREFIX "/i18n"
  LRELEASE_OPTIONS -silent)
