target_sources(morvane_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/SystemAudio.h
  ${CMAKE_CURRENT_LIST_DIR}/SystemAudio.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SingleInstance.h
  ${CMAKE_CURRENT_LIST_DIR}/SingleInstance.cpp
  ${CMAKE_CURRENT_LIST_DIR}/EndSignals.h)
if(WIN32)
  target_sources(morvane_core PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/SystemAudio_win.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SingleInstance_win.cpp
    ${CMAKE_CURRENT_LIST_DIR}/EndSignals_win.cpp)
  target_link_libraries(morvane_core PRIVATE winmm)
else()
  target_sources(morvane_core PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/SystemAudio_linux.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SingleInstance_linux.cpp
    ${CMAKE_CURRENT_LIST_DIR}/EndSignals_linux.cpp)
endif()
