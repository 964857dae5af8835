# What a system install holds, and the Debian package made of it with CPack
# (scripts/build-package.sh BUILD_DIR, or `make package`).
#
#   /usr/bin/morvane                     the program
#   /usr/share/morvane/                  the help files (*.chm), the font if one is given
#   /usr/share/applications/app.morvane.Morvane.desktop
#   /usr/share/icons/hicolor/*/apps/app.morvane.Morvane.{png,svg}
#   /usr/share/metainfo/app.morvane.Morvane.metainfo.xml
#
# The program looks for its help files and its font beside its executable,
# then in <its folder>/../share/morvane (settings/ProgramFiles); being in a
# bin/ folder beside that one, it keeps each user's files in
# $XDG_CONFIG_HOME/morvane.
#
# Included at the end of the top-level CMakeLists.txt, after help/.

set(MORVANE_APP_ID app.morvane.Morvane)
set(MORVANE_PRIVATE_FONT "" CACHE FILEPATH
  "Font file shipped as 03878_BATANG.ttf for the hour labels; none when empty")

set(pkg_src ${PROJECT_SOURCE_DIR}/packaging)
set(pkg_bin ${PROJECT_BINARY_DIR}/packaging)

# --- the program and its data ---------------------------------------------------
install(TARGETS morvane RUNTIME DESTINATION bin)

if(EXISTS ${PROJECT_SOURCE_DIR}/help/CMakeLists.txt)
  get_directory_property(help_files DIRECTORY ${PROJECT_SOURCE_DIR}/help
    DEFINITION MORVANE_HELP_FILES)
  install(FILES ${help_files} DESTINATION share/morvane)
endif()
if(MORVANE_PRIVATE_FONT)
  install(FILES ${MORVANE_PRIVATE_FONT} DESTINATION share/morvane RENAME 03878_BATANG.ttf)
endif()

# --- desktop entry, icons, metainfo ---------------------------------------------
install(FILES ${pkg_src}/${MORVANE_APP_ID}.desktop DESTINATION share/applications)
install(FILES ${pkg_src}/${MORVANE_APP_ID}.metainfo.xml DESTINATION share/metainfo)

# The program's own icon sizes, and 24 px (drawn by the same recipe,
# tools/art/make-art.py) that only the icon theme needs.
foreach(size 16 22 24 32 48 64 128 256)
  set(png ${PROJECT_SOURCE_DIR}/resources/icons/morvane-${size}.png)
  if(NOT EXISTS ${png})
    set(png ${pkg_src}/icons/morvane-${size}.png)
  endif()
  install(FILES ${png} DESTINATION share/icons/hicolor/${size}x${size}/apps
    RENAME ${MORVANE_APP_ID}.png)
endforeach()
install(FILES ${PROJECT_SOURCE_DIR}/resources/icons/morvane.svg
  DESTINATION share/icons/hicolor/scalable/apps RENAME ${MORVANE_APP_ID}.svg)

# --- dependencies that dpkg-shlibdeps cannot see in the program ---------------------
# FFmpeg's libraries are loaded at run time (audio/FFmpegLibrary). This probe
# links the same functions; packaging/CPackProjectConfig.cmake runs
# dpkg-shlibdeps on it and adds what it finds to the package's dependencies.
# Built only for packaging.
add_executable(morvane_decoder_deps EXCLUDE_FROM_ALL ${pkg_src}/decoder-deps.cpp)
target_include_directories(morvane_decoder_deps PRIVATE
  ${PROJECT_SOURCE_DIR}/src
  $<TARGET_PROPERTY:Qt6::Core,INTERFACE_INCLUDE_DIRECTORIES>
  $<TARGET_PROPERTY:PkgConfig::FFMPEG,INTERFACE_INCLUDE_DIRECTORIES>)
target_compile_definitions(morvane_decoder_deps PRIVATE
  $<TARGET_PROPERTY:Qt6::Core,INTERFACE_COMPILE_DEFINITIONS> QT_NO_VERSION_TAGGING)
set_target_properties(morvane_decoder_deps PROPERTIES AUTOMOC OFF POSITION_INDEPENDENT_CODE ON
  RUNTIME_OUTPUT_DIRECTORY ${pkg_bin})
# Only the libraries whose functions it takes: no Qt, whose headers it reads.
target_link_options(morvane_decoder_deps PRIVATE -Wl,--as-needed)
target_link_libraries(morvane_decoder_deps PRIVATE PkgConfig::FFMPEG)

# --- the package's test -----------------------------------------------------------
# Builds the package and installs, starts and removes it (scripts/test-package.sh);
# about ten seconds. Skipped (77) where it cannot run: not root, a tool missing,
# the package installed already. Not for sanitizer builds, which are not shipped.
if(MORVANE_TESTS AND NOT CMAKE_CXX_FLAGS MATCHES "-fsanitize")
  add_test(NAME package_build
    COMMAND ${PROJECT_SOURCE_DIR}/scripts/build-package.sh ${PROJECT_BINARY_DIR})
  add_test(NAME package
    COMMAND ${PROJECT_SOURCE_DIR}/scripts/test-package.sh ${PROJECT_BINARY_DIR})
  set_tests_properties(package_build PROPERTIES TIMEOUT 600 FIXTURES_SETUP morvane_package
    LABELS package)
  set_tests_properties(package PROPERTIES TIMEOUT 600 FIXTURES_REQUIRED morvane_package
    SKIP_RETURN_CODE 77 RESOURCE_LOCK "display;sink" LABELS package)
endif()

# --- the package ------------------------------------------------------------------
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME morvane)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR Morvane)
set(CPACK_PACKAGE_CONTACT "Morvane <support@morvane.app>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Analog clock with alarms")
set(CPACK_PACKAGE_HOMEPAGE_URL https://morvane.app)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_OUTPUT_FILE_PREFIX ${pkg_bin})
set(CPACK_PACKAGE_DIRECTORY ${pkg_bin}/cpack)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE ${MORVANE_BUILD_NUMBER})
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The summary above is its first line; CPack indents the rest.
set(CPACK_PACKAGE_DESCRIPTION "Morvane is an analog clock that lives in the notification area. A click on
its icon shows a see-through clock face, which can be dragged, recoloured and
hidden. Alarms ring at their time with a sound of the user's choice; the
clock's menu also mutes the speakers. In twelve languages, with help in
Portuguese, English, French and Spanish.")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt's own dialog texts (buttons, file dialogs) in the chosen language.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-translations-l10n)

set(CPACK_MORVANE_DECODER_PROBE ${pkg_bin}/morvane_decoder_deps)
set(CPACK_MORVANE_WORK_DIR ${pkg_bin}/shlibdeps)
set(CPACK_PROJECT_CONFIG_FILE ${pkg_src}/CPackProjectConfig.cmake)

include(CPack)
