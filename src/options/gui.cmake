target_sources(morvane_gui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/AboutPage.h
  ${CMAKE_CURRENT_LIST_DIR}/AboutPage.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AlarmDetailsBox.h
  ${CMAKE_CURRENT_LIST_DIR}/AlarmDetailsBox.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AlarmsPage.h
  ${CMAKE_CURRENT_LIST_DIR}/AlarmsPage.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CloseCommand.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LanguagePage.h
  ${CMAKE_CURRENT_LIST_DIR}/LanguagePage.cpp
  ${CMAKE_CURRENT_LIST_DIR}/OptionsStrings.h
  ${CMAKE_CURRENT_LIST_DIR}/OptionsStrings.cpp
  ${CMAKE_CURRENT_LIST_DIR}/OptionsWindow.h
  ${CMAKE_CURRENT_LIST_DIR}/OptionsWindow.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PlayerPanel.h
  ${CMAKE_CURRENT_LIST_DIR}/PlayerPanel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TransportGlyphs.h
  ${CMAKE_CURRENT_LIST_DIR}/TransportGlyphs.cpp)
