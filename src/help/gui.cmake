target_sources(morvane_gui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/HelpBook.h
  ${CMAKE_CURRENT_LIST_DIR}/HelpBook.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HelpViewer.h)

# The help viewer: Windows' own, or the built-in window that reads the file
# with chmlib (in the core, see core.cmake).
if(WIN32)
  target_sources(morvane_gui PRIVATE ${CMAKE_CURRENT_LIST_DIR}/HelpViewer_win.cpp)
else()
  target_sources(morvane_gui PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/HelpViewer_linux.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ChmViewerWindow.h
    ${CMAKE_CURRENT_LIST_DIR}/ChmViewerWindow.cpp)
endif()
