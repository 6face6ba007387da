file(REMOVE_RECURSE
  "../quillet-service"
  "../quillet-service.pdb"
  "CMakeFiles/quillet-service.dir/src/main.cpp.o"
  "CMakeFiles/quillet-service.dir/src/main.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/quillet-service.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
