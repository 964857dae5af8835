# Update check: control file verification, guarded HTTPS transfers, download,
# the log and the remembered serial. No widgets.
target_sources(morvane_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/Ed25519.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Ed25519.h
  ${CMAKE_CURRENT_LIST_DIR}/GuardedFetch.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GuardedFetch.h
  ${CMAKE_CURRENT_LIST_DIR}/InstallerHandoff.cpp
  ${CMAKE_CURRENT_LIST_DIR}/InstallerHandoff.h
  ${CMAKE_CURRENT_LIST_DIR}/Manifest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Manifest.h
  ${CMAKE_CURRENT_LIST_DIR}/SerialStore.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SerialStore.h
  ${CMAKE_CURRENT_LIST_DIR}/UpdateChecker.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UpdateChecker.h
  ${CMAKE_CURRENT_LIST_DIR}/UpdateConfig.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UpdateConfig.h
  ${CMAKE_CURRENT_LIST_DIR}/UpdateDownloader.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UpdateDownloader.h
  ${CMAKE_CURRENT_LIST_DIR}/UpdateError.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UpdateError.h
  ${CMAKE_CURRENT_LIST_DIR}/UpdateLog.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UpdateLog.h)
