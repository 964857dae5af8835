target_sources(morvane_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/GeneralError.h)
