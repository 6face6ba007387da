file(REMOVE_RECURSE
  "../generated/embedded_assets.S"
  "../generated/embedded_assets.cpp"
  "../generated/embedded_assets.stamp"
  "../ui-build.stamp"
  "CMakeFiles/quillet_embedded_assets"
)

# Per-language clean rules from dependency scanning.
foreach(lang )
  include(CMakeFiles/quillet_embedded_assets.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
