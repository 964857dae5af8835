target_sources(morvane_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/GeneralError.h
  ${CMAKE_CURRENT_LIST_DIR}/ProgramFiles.h
  ${CMAKE_CURRENT_LIST_DIR}/ProgramFiles.cpp)
