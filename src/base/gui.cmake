target_sources(morvane_gui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/CommandRunner.h
  ${CMAKE_CURRENT_LIST_DIR}/CommandRunner.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Hints.h
  ${CMAKE_CURRENT_LIST_DIR}/MessageBoxes.h
  ${CMAKE_CURRENT_LIST_DIR}/MessageBoxes.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Unattended.h
  ${CMAKE_CURRENT_LIST_DIR}/Unattended.cpp)
