target_sources(morvane_gui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/App.h
  ${CMAKE_CURRENT_LIST_DIR}/App.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DataModule.h
  ${CMAKE_CURRENT_LIST_DIR}/DataModule.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ProgramEnd.h
  ${CMAKE_CURRENT_LIST_DIR}/ProgramEnd.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Shell.h
  ${CMAKE_CURRENT_LIST_DIR}/Shell.cpp)
