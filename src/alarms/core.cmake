target_sources(morvane_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/ExtractField.h
  ${CMAKE_CURRENT_LIST_DIR}/ExtractField.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AlarmLine.h
  ${CMAKE_CURRENT_LIST_DIR}/AlarmLine.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Windows1252.h
  ${CMAKE_CURRENT_LIST_DIR}/Windows1252.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AlarmDocument.h
  ${CMAKE_CURRENT_LIST_DIR}/AlarmDocument.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AlarmFile.h
  ${CMAKE_CURRENT_LIST_DIR}/AlarmFile.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TimeSource.h
  ${CMAKE_CURRENT_LIST_DIR}/WallClockTimer.h
  ${CMAKE_CURRENT_LIST_DIR}/WallClockTimer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AlarmWatch.h
  ${CMAKE_CURRENT_LIST_DIR}/AlarmWatch.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SnoozeKeeper.h
  ${CMAKE_CURRENT_LIST_DIR}/SnoozeKeeper.cpp)
