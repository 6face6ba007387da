
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/work/integ/service/src/layout/edit_layout.cpp" "service/CMakeFiles/quillet_layout_lib.dir/src/layout/edit_layout.cpp.o" "gcc" "service/CMakeFiles/quillet_layout_lib.dir/src/layout/edit_layout.cpp.o.d"
  "/work/integ/service/src/layout/font_naming.cpp" "service/CMakeFiles/quillet_layout_lib.dir/src/layout/font_naming.cpp.o" "gcc" "service/CMakeFiles/quillet_layout_lib.dir/src/layout/font_naming.cpp.o.d"
  "/work/integ/service/src/layout/font_program.cpp" "service/CMakeFiles/quillet_layout_lib.dir/src/layout/font_program.cpp.o" "gcc" "service/CMakeFiles/quillet_layout_lib.dir/src/layout/font_program.cpp.o.d"
  "/work/integ/service/src/layout/json_out.cpp" "service/CMakeFiles/quillet_layout_lib.dir/src/layout/json_out.cpp.o" "gcc" "service/CMakeFiles/quillet_layout_lib.dir/src/layout/json_out.cpp.o.d"
  "/work/integ/service/src/layout/layout_command.cpp" "service/CMakeFiles/quillet_layout_lib.dir/src/layout/layout_command.cpp.o" "gcc" "service/CMakeFiles/quillet_layout_lib.dir/src/layout/layout_command.cpp.o.d"
  "/work/integ/service/src/layout/memory_budget.cpp" "service/CMakeFiles/quillet_layout_lib.dir/src/layout/memory_budget.cpp.o" "gcc" "service/CMakeFiles/quillet_layout_lib.dir/src/layout/memory_budget.cpp.o.d"
  "/work/integ/service/src/layout/words.cpp" "service/CMakeFiles/quillet_layout_lib.dir/src/layout/words.cpp.o" "gcc" "service/CMakeFiles/quillet_layout_lib.dir/src/layout/words.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
