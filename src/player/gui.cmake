target_sources(morvane_gui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/TransportGlyphs.h
  ${CMAKE_CURRENT_LIST_DIR}/TransportGlyphs.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PlayerPanel.h
  ${CMAKE_CURRENT_LIST_DIR}/PlayerPanel.cpp)
