# Update command and its wizard.
target_sources(morvane_gui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/UpdateCommand.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UpdateCommand.h
  ${CMAKE_CURRENT_LIST_DIR}/WebUpdateWizard.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WebUpdateWizard.h)
