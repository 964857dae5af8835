target_sources(morvane_gui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/HelpBook.h
  ${CMAKE_CURRENT_LIST_DIR}/HelpBook.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HelpViewer.h)

# The help viewer: the system's own, or the built-in window that reads the
# file with chmlib (in the core, see core.cmake).
if(MORVANE_SYSTEM_HELP_VIEWER)
  target_sources(morvane_gui PRIVATE ${CMAKE_CURRENT_LIST_DIR}/HelpViewer_system.cpp)
else()
  target_sources(morvane_gui PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/HelpViewer_builtin.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ChmViewerWindow.h
    ${CMAKE_CURRENT_LIST_DIR}/ChmViewerWindow.cpp)
endif()
