# Everything that differs between the systems lives in this folder: a header
# with a plain API, and one file per system, chosen here (and in gui.cmake for
# the parts that need the windows).
target_sources(morvane_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/SystemAudio.h
  ${CMAKE_CURRENT_LIST_DIR}/SystemAudio.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SoundStream.h
  ${CMAKE_CURRENT_LIST_DIR}/SingleInstance.h
  ${CMAKE_CURRENT_LIST_DIR}/SingleInstance.cpp
  ${CMAKE_CURRENT_LIST_DIR}/EndSignals.h
  ${CMAKE_CURRENT_LIST_DIR}/WallClockWakeup.h
  ${CMAKE_CURRENT_LIST_DIR}/FileReplace.h
  ${CMAKE_CURRENT_LIST_DIR}/PrivateFolder.h
  ${CMAKE_CURRENT_LIST_DIR}/UserFolders.h
  ${CMAKE_CURRENT_LIST_DIR}/LineEndings.h
  ${CMAKE_CURRENT_LIST_DIR}/SharedLibrary.h
  ${CMAKE_CURRENT_LIST_DIR}/OperatingSystem.h
  ${CMAKE_CURRENT_LIST_DIR}/InstallerLaunch.h)

# The parts every system has.
set(MORVANE_PLATFORM_PARTS SystemAudio SoundStream SingleInstance EndSignals WallClockWakeup FileReplace
  PrivateFolder UserFolders LineEndings SharedLibrary OperatingSystem InstallerLaunch)

if(WIN32)
  set(MORVANE_PLATFORM_SUFFIX _win)
  # Help files open in the system's own viewer (SystemHelpViewer, in the
  # core: it needs no widgets).
  set(MORVANE_SYSTEM_HELP_VIEWER ON)
  list(APPEND MORVANE_PLATFORM_PARTS SystemHelpViewer)
  target_sources(morvane_core PRIVATE ${CMAKE_CURRENT_LIST_DIR}/SystemHelpViewer.h)
  target_link_libraries(morvane_core PRIVATE winmm)
else()
  set(MORVANE_PLATFORM_SUFFIX _linux)
  # No system viewer of help files: help/ builds the program's own, whose
  # reader runs in an IsolatedChild.
  set(MORVANE_SYSTEM_HELP_VIEWER OFF)
  list(APPEND MORVANE_PLATFORM_PARTS IsolatedChild)
  target_sources(morvane_core PRIVATE ${CMAKE_CURRENT_LIST_DIR}/IsolatedChild.h
    ${CMAKE_CURRENT_LIST_DIR}/PrivateFolder_linux.h)
endif()

foreach(part ${MORVANE_PLATFORM_PARTS})
  target_sources(morvane_core PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/${part}${MORVANE_PLATFORM_SUFFIX}.cpp)
endforeach()
