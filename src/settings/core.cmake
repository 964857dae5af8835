target_sources(morvane_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/AtomicFileWriter.h
  ${CMAKE_CURRENT_LIST_DIR}/AtomicFileWriter.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FilesFolder.h
  ${CMAKE_CURRENT_LIST_DIR}/FilesFolder.cpp
  ${CMAKE_CURRENT_LIST_DIR}/IniFile.h
  ${CMAKE_CURRENT_LIST_DIR}/IniFile.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ProgramFiles.h
  ${CMAKE_CURRENT_LIST_DIR}/ProgramFiles.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SettingsStore.h
  ${CMAKE_CURRENT_LIST_DIR}/SettingsStore.cpp)
