target_sources(morvane_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/HelpFiles.h
  ${CMAKE_CURRENT_LIST_DIR}/HelpFiles.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HelpLinks.h
  ${CMAKE_CURRENT_LIST_DIR}/HelpLinks.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HelpPageCheck.h
  ${CMAKE_CURRENT_LIST_DIR}/HelpPageCheck.cpp)

# The built-in help viewer reads compiled help files with chmlib, in a child
# process (ChmReaderChild); where the system has its own viewer
# (platform/core.cmake says), help files open there instead.
# Debian's libchm-dev ships no .pc file.
if(NOT MORVANE_SYSTEM_HELP_VIEWER)
  find_path(CHM_INCLUDE_DIR chm_lib.h REQUIRED)
  find_library(CHM_LIBRARY chm REQUIRED)
  target_sources(morvane_core PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/ChmArchive.h
    ${CMAKE_CURRENT_LIST_DIR}/ChmArchive.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ChmWire.h
    ${CMAKE_CURRENT_LIST_DIR}/ChmReaderChild.h
    ${CMAKE_CURRENT_LIST_DIR}/ChmReaderChild.cpp)
  target_include_directories(morvane_core PRIVATE ${CHM_INCLUDE_DIR})
  target_link_libraries(morvane_core PUBLIC ${CHM_LIBRARY})
endif()
