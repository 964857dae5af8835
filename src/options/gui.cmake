target_sources(morvane_gui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/OptionsWindow.h
  ${CMAKE_CURRENT_LIST_DIR}/OptionsWindow.cpp)
