# The interface travels inside the executable. This file wires up:
#   ui sources --(npm run build)--> ui/dist --(embed_assets)--> generated/embedded_assets.{S,cpp}
# and sets QUILLET_EMBEDDED_ASSET_SOURCES for the executable.
# With QUILLET_BUILD_UI=OFF whatever is already in ui/dist is embedded.

set(QUILLET_UI_DIR "${PROJECT_SOURCE_DIR}/ui")
set(QUILLET_UI_DIST "${QUILLET_UI_DIR}/dist" CACHE PATH
    "The built interface to embed (the npm build writes ui/dist; another folder only with QUILLET_BUILD_UI=OFF)")
set(_embedded_asm "${QUILLET_GENERATED_DIR}/embedded_assets.S")
set(_embedded_table "${QUILLET_GENERATED_DIR}/embedded_assets.cpp")
set(_embed_stamp "${QUILLET_GENERATED_DIR}/embedded_assets.stamp")

if(QUILLET_BUILD_UI)
  if(NOT QUILLET_UI_DIST STREQUAL "${QUILLET_UI_DIR}/dist")
    message(FATAL_ERROR "QUILLET_UI_DIST can point elsewhere only with QUILLET_BUILD_UI=OFF")
  endif()
  find_program(QUILLET_NPM npm REQUIRED)

  # Every file that can change the interface build. Globbing ui/ recursively would walk
  # node_modules on every build, so only the top level is listed and each remaining
  # folder is globbed on its own.
  set(_ui_excluded node_modules dist e2e tests test-results)
  file(GLOB _ui_top CONFIGURE_DEPENDS LIST_DIRECTORIES true "${QUILLET_UI_DIR}/*")
  set(_ui_inputs "${PROJECT_SOURCE_DIR}/config/product.json")
  foreach(entry IN LISTS _ui_top)
    get_filename_component(name "${entry}" NAME)
    if(name IN_LIST _ui_excluded)
      continue()
    endif()
    if(IS_DIRECTORY "${entry}")
      file(GLOB_RECURSE _files CONFIGURE_DEPENDS "${entry}/*")
      list(FILTER _files EXCLUDE REGEX "\\.test\\.[cm]?[jt]sx?$")
      list(APPEND _ui_inputs ${_files})
    else()
      list(APPEND _ui_inputs "${entry}")
    endif()
  endforeach()

  set(_ui_stamp "${CMAKE_BINARY_DIR}/ui-build.stamp")
  add_custom_command(
    OUTPUT "${_ui_stamp}"
    COMMAND "${CMAKE_COMMAND}" -DUI_DIR=${QUILLET_UI_DIR} -DNPM=${QUILLET_NPM} -DSTAMP=${_ui_stamp}
            -P "${PROJECT_SOURCE_DIR}/cmake/BuildInterface.cmake"
    DEPENDS ${_ui_inputs} "${PROJECT_SOURCE_DIR}/cmake/BuildInterface.cmake"
    WORKING_DIRECTORY "${QUILLET_UI_DIR}"
    COMMENT "Building the interface (npm run build)"
    USES_TERMINAL
    VERBATIM)
  set(_embed_inputs "${_ui_stamp}")
  set(_embed_flags "")
else()
  file(GLOB_RECURSE _embed_inputs CONFIGURE_DEPENDS "${QUILLET_UI_DIST}/*")
  if(NOT EXISTS "${QUILLET_UI_DIST}/index.html")
    message(WARNING "QUILLET_BUILD_UI is OFF and ${QUILLET_UI_DIST} has no index.html: "
                    "the executable will carry no interface.")
  endif()
  set(_embed_flags "--allow-missing-start-page")
endif()

# embed_assets rewrites the generated sources only when their text changes (the stamp is
# always touched), so an unchanged interface recompiles nothing.
add_custom_command(
  OUTPUT "${_embed_stamp}"
  BYPRODUCTS "${_embedded_asm}" "${_embedded_table}"
  COMMAND embed_assets "${QUILLET_UI_DIST}" "${QUILLET_GENERATED_DIR}" ${_embed_flags}
  COMMAND "${CMAKE_COMMAND}" -E touch "${_embed_stamp}"
  DEPENDS embed_assets ${_embed_inputs}
  COMMENT "Embedding the interface files"
  VERBATIM)
add_custom_target(quillet_embedded_assets DEPENDS "${_embed_stamp}")

set(QUILLET_EMBEDDED_ASSET_SOURCES "${_embedded_asm}" "${_embedded_table}")
