file(REMOVE_RECURSE
  "CMakeFiles/quillet_asset_embedder.dir/asset_embedder.cpp.o"
  "CMakeFiles/quillet_asset_embedder.dir/asset_embedder.cpp.o.d"
  "libquillet_asset_embedder.a"
  "libquillet_asset_embedder.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/quillet_asset_embedder.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
