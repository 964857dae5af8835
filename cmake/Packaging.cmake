# What a system install holds, and the Debian package made of it with CPack
# (scripts/build-package.sh BUILD_DIR, or `make package`).
#
#   /usr/bin/morvane                     the program
#   /usr/share/morvane/                  the help files (*.chm), the font if one is given
#   /usr/share/applications/app.morvane.Morvane.desktop
#   /usr/share/icons/hicolor/*/apps/app.morvane.Morvane.{png,svg}
#   /usr/share/metainfo/app.morvane.Morvane.metainfo.xml
#   /usr/share/man/man1/morvane.1.gz
#   /usr/share/doc/morvane/copyright     who made what is shipped, and its licence
#   /usr/share/doc/morvane/changelog.gz  the releases, in Debian's changelog format
#   /usr/share/doc/morvane/changelog.Debian.gz  a link to changelog.gz
#   /usr/share/lintian/overrides/morvane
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
set(MORVANE_PRIVATE_FONT_COPYRIGHT "" CACHE FILEPATH
  "The font's paragraphs for the package's copyright file (Files:, Copyright:, License:)")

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

# --- copyright, changelog, manual page --------------------------------------------
# The copyright file names the licence of everything the package ships: a
# font, which is not the project's own, only with its own paragraphs.
file(READ ${pkg_src}/copyright copyright_text)
if(MORVANE_PRIVATE_FONT)
  if(NOT MORVANE_PRIVATE_FONT_COPYRIGHT)
    message(FATAL_ERROR "MORVANE_PRIVATE_FONT is set: MORVANE_PRIVATE_FONT_COPYRIGHT must name "
      "a file with the font's Files: and License: paragraphs for the package's copyright file")
  endif()
  file(READ ${MORVANE_PRIVATE_FONT_COPYRIGHT} font_copyright)
  string(APPEND copyright_text "\n${font_copyright}")
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${MORVANE_PRIVATE_FONT_COPYRIGHT})
endif()
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${pkg_src}/copyright)
file(GENERATE OUTPUT ${pkg_bin}/copyright CONTENT "${copyright_text}")
install(FILES ${pkg_bin}/copyright DESTINATION share/doc/morvane)

configure_file(${pkg_src}/morvane.1.in ${pkg_bin}/morvane.1 @ONLY)

# gzip -9n: the most compression, no name and no time in the header, so that
# the same text makes the same package.
find_program(GZIP gzip REQUIRED)
file(MAKE_DIRECTORY ${pkg_bin}/docs)
set(pkg_docs ${pkg_bin}/docs/changelog.gz ${pkg_bin}/docs/morvane.1.gz)
add_custom_command(OUTPUT ${pkg_docs}
  COMMAND ${CMAKE_COMMAND} -E copy ${pkg_src}/changelog ${pkg_bin}/morvane.1 ${pkg_bin}/docs
  COMMAND ${GZIP} -9nf ${pkg_bin}/docs/changelog ${pkg_bin}/docs/morvane.1
  DEPENDS ${pkg_src}/changelog ${pkg_bin}/morvane.1
  COMMENT "Compressing the changelog and the manual page"
  VERBATIM)
add_custom_target(morvane_package_docs ALL DEPENDS ${pkg_docs})
install(FILES ${pkg_bin}/docs/changelog.gz DESTINATION share/doc/morvane)
install(FILES ${pkg_bin}/docs/morvane.1.gz DESTINATION share/man/man1)
# A package with a revision (1.0.0-1) has its Debian changelog under this
# name; the program's own releases and its package's are one history here.
file(CREATE_LINK changelog.gz ${pkg_bin}/docs/changelog.Debian.gz SYMBOLIC)
install(FILES ${pkg_bin}/docs/changelog.Debian.gz DESTINATION share/doc/morvane)

# Checks of lintian that do not apply to this package, each with its reason.
install(FILES ${pkg_src}/lintian-overrides DESTINATION share/lintian/overrides
  RENAME morvane)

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
# Builds the package, checks it with lintian (scripts/lint-package.sh) and
# installs, starts and removes it (scripts/test-package.sh); about ten seconds
# each. Skipped (77) where it cannot run: not root, a tool missing, the
# package installed already. Not for sanitizer builds, which are not shipped.
if(MORVANE_TESTS AND NOT CMAKE_CXX_FLAGS MATCHES "-fsanitize")
  add_test(NAME package_build
    COMMAND ${PROJECT_SOURCE_DIR}/scripts/build-package.sh ${PROJECT_BINARY_DIR})
  add_test(NAME package_lint
    COMMAND ${PROJECT_SOURCE_DIR}/scripts/lint-package.sh ${PROJECT_BINARY_DIR})
  add_test(NAME package
    COMMAND ${PROJECT_SOURCE_DIR}/scripts/test-package.sh ${PROJECT_BINARY_DIR})
  set_tests_properties(package_lint PROPERTIES TIMEOUT 600 FIXTURES_REQUIRED morvane_package
    SKIP_RETURN_CODE 77 LABELS package)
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
set(CPACK_MORVANE_CHANGELOG ${pkg_src}/changelog)
set(CPACK_PROJECT_CONFIG_FILE ${pkg_src}/CPackProjectConfig.cmake)
# What CPack's own strip leaves (packaging/CPackStrip.cmake).
set(CPACK_MORVANE_STRIP ${CMAKE_STRIP})
set(CPACK_PRE_BUILD_SCRIPTS ${pkg_src}/CPackStrip.cmake)

include(CPack)
