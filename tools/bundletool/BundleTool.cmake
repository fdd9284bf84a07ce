# corvane_bundles(<target> LAYOUT <layout.json> CONTENT <folder> OUTPUT <folder>)
# Builds the bundles that the layout describes from the content folder into the
# output folder (one file per bundle, named after it, plus the manifest bundle) at
# build time, whenever the layout, a content file or the tool changes.
function(corvane_bundles target)
  cmake_parse_arguments(ARG "" "LAYOUT;CONTENT;OUTPUT" "" ${ARGN})
  if(NOT ARG_LAYOUT OR NOT ARG_CONTENT OR NOT ARG_OUTPUT)
    message(FATAL_ERROR "corvane_bundles(${target}) needs LAYOUT, CONTENT and OUTPUT")
  endif()
  file(GLOB_RECURSE content_files CONFIGURE_DEPENDS "${ARG_CONTENT}/*")
  set(stamp "${CMAKE_CURRENT_BINARY_DIR}/${target}.stamp")
  add_custom_command(
    OUTPUT "${stamp}"
    COMMAND bundletool --layout "${ARG_LAYOUT}" --content "${ARG_CONTENT}" --output "${ARG_OUTPUT}"
    COMMAND ${CMAKE_COMMAND} -E touch "${stamp}"
    DEPENDS bundletool "${ARG_LAYOUT}" ${content_files}
    COMMENT "Building asset bundles ${target}"
    VERBATIM)
  add_custom_target(${target} ALL DEPENDS "${stamp}")
  set_property(TARGET ${target} PROPERTY BUNDLE_OUTPUT "${ARG_OUTPUT}")
  # Touched after each build, for steps that read the bundles' files.
  set_property(TARGET ${target} PROPERTY BUNDLE_STAMP "${stamp}")
endfunction()
