file(REMOVE_RECURSE
  "CMakeFiles/quillet_secret_vault_tests.dir/build_stamp_for_tests.cpp.o"
  "CMakeFiles/quillet_secret_vault_tests.dir/build_stamp_for_tests.cpp.o.d"
  "CMakeFiles/quillet_secret_vault_tests.dir/secret_vault_test.cpp.o"
  "CMakeFiles/quillet_secret_vault_tests.dir/secret_vault_test.cpp.o.d"
  "quillet_secret_vault_tests"
  "quillet_secret_vault_tests.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/quillet_secret_vault_tests.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
