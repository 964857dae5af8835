# The platform parts that need the windows (core.cmake chose the suffix).
target_sources(morvane_gui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/NativeWindow.h
  ${CMAKE_CURRENT_LIST_DIR}/NativeWindow${MORVANE_PLATFORM_SUFFIX}.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CompositorWatch.h
  ${CMAKE_CURRENT_LIST_DIR}/CompositorWatch${MORVANE_PLATFORM_SUFFIX}.cpp)
if(NOT WIN32)
  target_sources(morvane_gui PRIVATE ${CMAKE_CURRENT_LIST_DIR}/XcbConnection_linux.h)
  # The window's shape is set over the X connection itself.
  # The compositor's selection is watched through XFixes, the input shape set
  # through Shape.
  pkg_check_modules(XCB REQUIRED IMPORTED_TARGET xcb xcb-shape xcb-xfixes)
  target_link_libraries(morvane_gui PRIVATE PkgConfig::XCB)
endif()
