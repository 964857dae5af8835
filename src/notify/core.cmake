target_sources(morvane_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/RingNotifier.h
  ${CMAKE_CURRENT_LIST_DIR}/RingNotifier.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RingCheck.h
  ${CMAKE_CURRENT_LIST_DIR}/RingCheck.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SleepInhibitor.h
  ${CMAKE_CURRENT_LIST_DIR}/SleepInhibitor.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SleepMonitor.h
  ${CMAKE_CURRENT_LIST_DIR}/SleepMonitor.cpp)
