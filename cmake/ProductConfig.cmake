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

set(QUILLET_GENERATED_DIR "${PROJECT_BINARY_DIR}/generated")
configure_file("${PROJECT_SOURCE_DIR}/cmake/product_info.h.in" "${QUILLET_GENERATED_DIR}/product_info.h" @ONLY)
