target_sources(morvane_gui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/SettingsUnit.h
  ${CMAKE_CURRENT_LIST_DIR}/SettingsUnit.cpp)
