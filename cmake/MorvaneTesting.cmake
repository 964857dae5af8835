# morvane_add_test(NAME SOURCES a.cpp b.cpp LIBS lib... [GUI] [TIMEOUT s]
#                  [RESOURCE_LOCK display|sink|notifications...])
# Every test is a Qt Test executable run by CTest. Tests run inside
# scripts/with-test-services.sh, which provides DISPLAY (Xvfb + tray host) and
# PULSE_SERVER (a null sink); a test that only needs widgets can still use the
# offscreen platform by setting QT_QPA_PLATFORM itself.
# Those services are shared, so a test that uses one names it, and CTest never
# runs two tests holding the same one at once (ctest -j):
#   display - windows or a tray icon on DISPLAY, clicks, keys or screen grabs
#             there (the tests count the tray's icons and the screen's windows);
#   sink    - the null sink of PULSE_SERVER: its mute, a sound played into it,
#             a recording of its monitor (the program started by a test mutes
#             and rings through it too). A test that changes the mute puts it
#             back as it found it (tests/support/SinkMute.h);
#   notifications - the notification server (dunst) on the tests' bus: what
#             it shows, its history, its actions (tests/support/NotifyServer.h).
# Tests with their own sound server (audio/AudioTestSupport.h) hold no lock.
function(morvane_add_test name)
  cmake_parse_arguments(T "GUI" "TIMEOUT" "SOURCES;LIBS;RESOURCE_LOCK" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE Qt6::Test ${T_LIBS})
  # tests/support/ holds what several tests share.
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  target_compile_definitions(${name} PRIVATE
    MORVANE_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
    MORVANE_BINARY_DIR="${PROJECT_BINARY_DIR}"
    MORVANE_FIXTURES_DIR="${PROJECT_SOURCE_DIR}/../shared/fixtures")
  add_test(NAME ${name} COMMAND ${name})
  if(NOT T_TIMEOUT)
    set(T_TIMEOUT 300)
  endif()
  set_tests_properties(${name} PROPERTIES TIMEOUT ${T_TIMEOUT})
  foreach(lock ${T_RESOURCE_LOCK})
    if(NOT lock MATCHES "^(display|sink|notifications)$")
      message(FATAL_ERROR "${name}: unknown RESOURCE_LOCK ${lock} (display, sink, notifications)")
    endif()
  endforeach()
  if(T_RESOURCE_LOCK)
    set_tests_properties(${name} PROPERTIES RESOURCE_LOCK "${T_RESOURCE_LOCK}")
  endif()
endfunction()

# Adds every subfolder of the calling folder that has a CMakeLists.txt.
function(morvane_add_subfolders)
  file(GLOB children RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/*)
  list(SORT children)
  foreach(child ${children})
    if(IS_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/${child}
       AND EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${child}/CMakeLists.txt)
      add_subdirectory(${child})
    endif()
  endforeach()
endfunction()
