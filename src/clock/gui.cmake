target_sources(morvane_gui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/AnalogClock.h
  ${CMAKE_CURRENT_LIST_DIR}/AnalogClock.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FaceRenderer.h
  ${CMAKE_CURRENT_LIST_DIR}/FaceRenderer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ProcessResources.h
  ${CMAKE_CURRENT_LIST_DIR}/ProcessResources.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FaceLabel.h
  ${CMAKE_CURRENT_LIST_DIR}/FaceLabel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ClockStrings.h
  ${CMAKE_CURRENT_LIST_DIR}/ClockStrings.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ClockWindow.h
  ${CMAKE_CURRENT_LIST_DIR}/ClockWindow.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ClockCommands.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AlarmMenuItems.h
  ${CMAKE_CURRENT_LIST_DIR}/AlarmMenuItems.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ClockWindowSettings.cpp)
