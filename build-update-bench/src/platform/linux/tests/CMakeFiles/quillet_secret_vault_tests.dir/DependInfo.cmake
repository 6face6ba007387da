
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/work/integ/src/platform/linux/tests/build_stamp_for_tests.cpp" "src/platform/linux/tests/CMakeFiles/quillet_secret_vault_tests.dir/build_stamp_for_tests.cpp.o" "gcc" "src/platform/linux/tests/CMakeFiles/quillet_secret_vault_tests.dir/build_stamp_for_tests.cpp.o.d"
  "/work/integ/src/platform/linux/tests/secret_vault_test.cpp" "src/platform/linux/tests/CMakeFiles/quillet_secret_vault_tests.dir/secret_vault_test.cpp.o" "gcc" "src/platform/linux/tests/CMakeFiles/quillet_secret_vault_tests.dir/secret_vault_test.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  "/work/integ/build-update-bench/src/platform/linux/CMakeFiles/quillet_secret_vault.dir/DependInfo.cmake"
  "/work/integ/build-update-bench/src/core/CMakeFiles/quillet_core.dir/DependInfo.cmake"
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
