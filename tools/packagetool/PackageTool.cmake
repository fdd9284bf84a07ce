# corvane_package(<target> BUNDLES <bundles target> KEY <key.json> HOTFIX <module.lua>
#                 CHUNK <name> VERSION_NAME <text> VERSION_CODE <n> OUTPUT <folder>)
# Builds the signed downloadable package from the bundles target's output folder and
# the hot-fix module's source into the output folder at build time, whenever the
# bundles, the module, the key or the tool change. The target's PACKAGE_OUTPUT
# property names the folder.
function(corvane_package target)
  cmake_parse_arguments(ARG "" "BUNDLES;KEY;HOTFIX;CHUNK;VERSION_NAME;VERSION_CODE;OUTPUT" "" ${ARGN})
  foreach(arg BUNDLES KEY HOTFIX CHUNK VERSION_NAME VERSION_CODE OUTPUT)
    if(NOT DEFINED ARG_${arg})
      message(FATAL_ERROR "corvane_package(${target}) needs ${arg}")
    endif()
  endforeach()
  get_target_property(bundles ${ARG_BUNDLES} BUNDLE_OUTPUT)
  get_target_property(bundles_stamp ${ARG_BUNDLES} BUNDLE_STAMP)
  set(stamp "${CMAKE_CURRENT_BINARY_DIR}/${target}.stamp")
  add_custom_command(
    OUTPUT "${stamp}"
    COMMAND packagetool --key "${ARG_KEY}" --bundles "${bundles}" --hotfix "${ARG_HOTFIX}" --chunk "${ARG_CHUNK}"
            --version-name "${ARG_VERSION_NAME}" --version-code "${ARG_VERSION_CODE}" --output "${ARG_OUTPUT}"
    COMMAND ${CMAKE_COMMAND} -E touch "${stamp}"
    DEPENDS packagetool "${bundles_stamp}" "${ARG_KEY}" "${ARG_HOTFIX}"
    COMMENT "Building the signed package ${target}"
    VERBATIM)
  add_custom_target(${target} ALL DEPENDS "${stamp}")
  add_dependencies(${target} ${ARG_BUNDLES})
  set_property(TARGET ${target} PROPERTY PACKAGE_OUTPUT "${ARG_OUTPUT}")
endfunction()
