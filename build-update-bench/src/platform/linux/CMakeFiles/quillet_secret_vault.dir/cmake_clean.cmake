file(REMOVE_RECURSE
  "CMakeFiles/quillet_secret_vault.dir/secret_vault.cpp.o"
  "CMakeFiles/quillet_secret_vault.dir/secret_vault.cpp.o.d"
  "libquillet_secret_vault.a"
  "libquillet_secret_vault.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/quillet_secret_vault.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
