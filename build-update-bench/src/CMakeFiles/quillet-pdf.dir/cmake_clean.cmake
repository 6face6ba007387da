file(REMOVE_RECURSE
  "../quillet-pdf"
  "../quillet-pdf.pdb"
  "CMakeFiles/quillet-pdf.dir/__/generated/build_stamp.cpp.o"
  "CMakeFiles/quillet-pdf.dir/__/generated/build_stamp.cpp.o.d"
  "CMakeFiles/quillet-pdf.dir/__/generated/embedded_assets.S.o"
  "CMakeFiles/quillet-pdf.dir/__/generated/embedded_assets.cpp.o"
  "CMakeFiles/quillet-pdf.dir/__/generated/embedded_assets.cpp.o.d"
  "CMakeFiles/quillet-pdf.dir/main.cpp.o"
  "CMakeFiles/quillet-pdf.dir/main.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang ASM CXX)
  include(CMakeFiles/quillet-pdf.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
