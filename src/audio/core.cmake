target_sources(morvane_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/AudioError.h
  ${CMAKE_CURRENT_LIST_DIR}/FFmpegLibrary.h
  ${CMAKE_CURRENT_LIST_DIR}/FFmpegLibrary.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AudioDecoder.h
  ${CMAKE_CURRENT_LIST_DIR}/AudioDecoder.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AudioInput.h
  ${CMAKE_CURRENT_LIST_DIR}/AudioInput.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RingOptions.h
  ${CMAKE_CURRENT_LIST_DIR}/RingEnvelope.h
  ${CMAKE_CURRENT_LIST_DIR}/RingEnvelope.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PlaybackWorker.h
  ${CMAKE_CURRENT_LIST_DIR}/PlaybackWorker.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DSAudioOut.h
  ${CMAKE_CURRENT_LIST_DIR}/DSAudioOut.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SimpleSound.h
  ${CMAKE_CURRENT_LIST_DIR}/SimpleSound.cpp)
