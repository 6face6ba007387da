file(REMOVE_RECURSE
  "CMakeFiles/quillet_layout_lib.dir/src/layout/edit_layout.cpp.o"
  "CMakeFiles/quillet_layout_lib.dir/src/layout/edit_layout.cpp.o.d"
  "CMakeFiles/quillet_layout_lib.dir/src/layout/font_naming.cpp.o"
  "CMakeFiles/quillet_layout_lib.dir/src/layout/font_naming.cpp.o.d"
  "CMakeFiles/quillet_layout_lib.dir/src/layout/font_program.cpp.o"
  "CMakeFiles/quillet_layout_lib.dir/src/layout/font_program.cpp.o.d"
  "CMakeFiles/quillet_layout_lib.dir/src/layout/json_out.cpp.o"
  "CMakeFiles/quillet_layout_lib.dir/src/layout/json_out.cpp.o.d"
  "CMakeFiles/quillet_layout_lib.dir/src/layout/layout_command.cpp.o"
  "CMakeFiles/quillet_layout_lib.dir/src/layout/layout_command.cpp.o.d"
  "CMakeFiles/quillet_layout_lib.dir/src/layout/memory_budget.cpp.o"
  "CMakeFiles/quillet_layout_lib.dir/src/layout/memory_budget.cpp.o.d"
  "CMakeFiles/quillet_layout_lib.dir/src/layout/words.cpp.o"
  "CMakeFiles/quillet_layout_lib.dir/src/layout/words.cpp.o.d"
  "libquillet_layout_lib.a"
  "libquillet_layout_lib.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/quillet_layout_lib.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
