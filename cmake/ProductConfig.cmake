# Reads config/product.json once and exposes its values to the host as a generated header.
# The commit id and build date change without a reconfigure, so they come from a small
# script that runs on every build (see BuildStamp.cmake).
file(READ "${PROJECT_SOURCE_DIR}/config/product.json" QUILLET_PRODUCT_JSON)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/config/product.json")

foreach(key name identifier executable version apiBaseUrl websiteUrl updateManifestUrl storageHost telemetryPath updaterPublicKey)
  string(JSON value GET "${QUILLET_PRODUCT_JSON}" ${key})
  string(TOUPPER "${key}" upper)
  set(QUILLET_${upper} "${value}")
endforeach()

# A release build may be given another version than product.json's, so that one tree can be
# built as two successive releases (the updater's end-to-end test installs one over the
# other), and another updater key (a test key instead of the product's).
set(QUILLET_VERSION_OVERRIDE "" CACHE STRING "Build as this version (X.Y.Z) instead of config/product.json's")
if(QUILLET_VERSION_OVERRIDE)
  if(NOT QUILLET_VERSION_OVERRIDE MATCHES "^(0|[1-9][0-9]*)\\.(0|[1-9][0-9]*)\\.(0|[1-9][0-9]*)$")
    message(FATAL_ERROR "QUILLET_VERSION_OVERRIDE must be a version such as 1.3.0, not \"${QUILLET_VERSION_OVERRIDE}\".")
  endif()
  set(QUILLET_VERSION "${QUILLET_VERSION_OVERRIDE}")
endif()
set(QUILLET_UPDATER_PUBLIC_KEY_OVERRIDE "" CACHE STRING "Trust updates signed for this key instead of config/product.json's")
if(QUILLET_UPDATER_PUBLIC_KEY_OVERRIDE)
  # It lands in a C++ string literal: base64 only.
  if(NOT QUILLET_UPDATER_PUBLIC_KEY_OVERRIDE MATCHES "^[A-Za-z0-9+/]+=*$")
    message(FATAL_ERROR "QUILLET_UPDATER_PUBLIC_KEY_OVERRIDE must be base64 text.")
  endif()
  set(QUILLET_UPDATERPUBLICKEY "${QUILLET_UPDATER_PUBLIC_KEY_OVERRIDE}")
endif()

set(QUILLET_GENERATED_DIR "${PROJECT_BINARY_DIR}/generated")
configure_file("${PROJECT_SOURCE_DIR}/cmake/product_info.h.in" "${QUILLET_GENERATED_DIR}/product_info.h" @ONLY)
