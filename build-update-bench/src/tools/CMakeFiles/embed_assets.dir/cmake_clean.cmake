file(REMOVE_RECURSE
  "CMakeFiles/embed_assets.dir/embed_assets.cpp.o"
  "CMakeFiles/embed_assets.dir/embed_assets.cpp.o.d"
  "embed_assets"
  "embed_assets.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/embed_assets.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
