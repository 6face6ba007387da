file(REMOVE_RECURSE
  "CMakeFiles/quillet_tools_tests.dir/asset_embedder_test.cpp.o"
  "CMakeFiles/quillet_tools_tests.dir/asset_embedder_test.cpp.o.d"
  "quillet_tools_tests"
  "quillet_tools_tests.pdb"
  "quillet_tools_tests[1]_tests.cmake"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/quillet_tools_tests.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
