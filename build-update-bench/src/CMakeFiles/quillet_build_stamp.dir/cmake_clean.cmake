file(REMOVE_RECURSE
  "../generated/build_stamp.cpp"
  "CMakeFiles/quillet_build_stamp"
)

# Per-language clean rules from dependency scanning.
foreach(lang )
  include(CMakeFiles/quillet_build_stamp.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
