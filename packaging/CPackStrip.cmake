# Run by cpack after it has installed the package's files into its staging
# folder, stripped, and before it packs them (CPACK_PRE_BUILD_SCRIPTS, set in
# cmake/Packaging.cmake).
#
# CPack's strip leaves the compilers' version notes (.comment, .note) in the
# program; as Debian's own packages do, they are taken out too.
file(GLOB programs "${CPACK_TEMPORARY_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}/bin/*")
foreach(program IN LISTS programs)
  if(IS_SYMLINK "${program}")
    continue()
  endif()
  execute_process(
    COMMAND "${CPACK_MORVANE_STRIP}" --remove-section=.comment --remove-section=.note "${program}"
    RESULT_VARIABLE rc
    ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "strip on ${program} failed (${rc}): ${err}")
  endif()
endforeach()
