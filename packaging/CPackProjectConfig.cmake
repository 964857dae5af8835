# Read by cpack before it packages (CPACK_PROJECT_CONFIG_FILE, set in
# cmake/Packaging.cmake).
#
# The changelog's newest entry must be the version being packaged: a new
# version or build number needs its entry in packaging/changelog.
#
# The program loads FFmpeg's libraries at run time, where dpkg-shlibdeps does
# not look. It is run here on morvane_decoder_deps, which links the same
# functions, and its findings join the dependencies that CPack computes for
# the packaged files.
if(NOT CPACK_GENERATOR STREQUAL "DEB")
  return()
endif()
file(STRINGS "${CPACK_MORVANE_CHANGELOG}" changelog_head LIMIT_COUNT 1)
set(package_version "${CPACK_PACKAGE_VERSION}-${CPACK_DEBIAN_PACKAGE_RELEASE}")
if(NOT changelog_head MATCHES "^${CPACK_PACKAGE_NAME} \\(([^)]+)\\) ")
  message(FATAL_ERROR "${CPACK_MORVANE_CHANGELOG} does not start with a Debian changelog entry")
elseif(NOT CMAKE_MATCH_1 STREQUAL package_version)
  message(FATAL_ERROR "the newest entry of ${CPACK_MORVANE_CHANGELOG} is ${CMAKE_MATCH_1}, "
    "the package's version ${package_version}: add an entry for it")
endif()

if(NOT EXISTS "${CPACK_MORVANE_DECODER_PROBE}")
  message(FATAL_ERROR "${CPACK_MORVANE_DECODER_PROBE} is missing: "
    "build the target morvane_decoder_deps before cpack (scripts/build-package.sh does)")
endif()

# dpkg-shlibdeps wants to run beside a debian/control.
file(REMOVE_RECURSE "${CPACK_MORVANE_WORK_DIR}")
file(MAKE_DIRECTORY "${CPACK_MORVANE_WORK_DIR}/debian")
file(TOUCH "${CPACK_MORVANE_WORK_DIR}/debian/control")
execute_process(
  COMMAND dpkg-shlibdeps -O "-e${CPACK_MORVANE_DECODER_PROBE}"
  WORKING_DIRECTORY "${CPACK_MORVANE_WORK_DIR}"
  RESULT_VARIABLE rc
  OUTPUT_VARIABLE out
  ERROR_VARIABLE err)
if(NOT rc EQUAL 0 OR NOT out MATCHES "^shlibs:Depends=([^\n]+)")
  message(FATAL_ERROR "dpkg-shlibdeps on the decoder probe failed (${rc}): ${err}")
endif()

# The C library is the program's dependency too, with the version the
# program itself needs; the probe's lower one would only repeat it.
string(REPLACE ", " ";" found "${CMAKE_MATCH_1}")
list(FILTER found EXCLUDE REGEX "^libc6( |$)")
if(NOT found MATCHES "libavformat")
  message(FATAL_ERROR "dpkg-shlibdeps found no FFmpeg library in the decoder probe: ${out}")
endif()
list(JOIN found ", " decoder_depends)
message(STATUS "Dependencies of the run-time decoder libraries: ${decoder_depends}")

if(CPACK_DEBIAN_PACKAGE_DEPENDS)
  string(APPEND CPACK_DEBIAN_PACKAGE_DEPENDS ", ${decoder_depends}")
else()
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "${decoder_depends}")
endif()
