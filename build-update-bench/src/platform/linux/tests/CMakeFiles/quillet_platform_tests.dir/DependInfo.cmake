
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/work/integ/src/platform/linux/webext/channel_script.cpp" "src/platform/linux/tests/CMakeFiles/quillet_platform_tests.dir/__/webext/channel_script.cpp.o" "gcc" "src/platform/linux/tests/CMakeFiles/quillet_platform_tests.dir/__/webext/channel_script.cpp.o.d"
  "/work/integ/src/platform/linux/webext/descriptor_io.cpp" "src/platform/linux/tests/CMakeFiles/quillet_platform_tests.dir/__/webext/descriptor_io.cpp.o" "gcc" "src/platform/linux/tests/CMakeFiles/quillet_platform_tests.dir/__/webext/descriptor_io.cpp.o.d"
  "/work/integ/src/platform/linux/tests/build_stamp_for_tests.cpp" "src/platform/linux/tests/CMakeFiles/quillet_platform_tests.dir/build_stamp_for_tests.cpp.o" "gcc" "src/platform/linux/tests/CMakeFiles/quillet_platform_tests.dir/build_stamp_for_tests.cpp.o.d"
  "/work/integ/src/platform/linux/tests/channel_script_test.cpp" "src/platform/linux/tests/CMakeFiles/quillet_platform_tests.dir/channel_script_test.cpp.o" "gcc" "src/platform/linux/tests/CMakeFiles/quillet_platform_tests.dir/channel_script_test.cpp.o.d"
  "/work/integ/src/platform/linux/tests/descriptor_io_test.cpp" "src/platform/linux/tests/CMakeFiles/quillet_platform_tests.dir/descriptor_io_test.cpp.o" "gcc" "src/platform/linux/tests/CMakeFiles/quillet_platform_tests.dir/descriptor_io_test.cpp.o.d"
  "/work/integ/src/platform/linux/tests/drop_session_test.cpp" "src/platform/linux/tests/CMakeFiles/quillet_platform_tests.dir/drop_session_test.cpp.o" "gcc" "src/platform/linux/tests/CMakeFiles/quillet_platform_tests.dir/drop_session_test.cpp.o.d"
  "/work/integ/src/platform/linux/tests/handoff_request_test.cpp" "src/platform/linux/tests/CMakeFiles/quillet_platform_tests.dir/handoff_request_test.cpp.o" "gcc" "src/platform/linux/tests/CMakeFiles/quillet_platform_tests.dir/handoff_request_test.cpp.o.d"
  "/work/integ/src/platform/linux/tests/host_script_test.cpp" "src/platform/linux/tests/CMakeFiles/quillet_platform_tests.dir/host_script_test.cpp.o" "gcc" "src/platform/linux/tests/CMakeFiles/quillet_platform_tests.dir/host_script_test.cpp.o.d"
  "/work/integ/src/platform/linux/tests/ipc_request_builder_test.cpp" "src/platform/linux/tests/CMakeFiles/quillet_platform_tests.dir/ipc_request_builder_test.cpp.o" "gcc" "src/platform/linux/tests/CMakeFiles/quillet_platform_tests.dir/ipc_request_builder_test.cpp.o.d"
  "/work/integ/src/platform/linux/tests/origin_rules_test.cpp" "src/platform/linux/tests/CMakeFiles/quillet_platform_tests.dir/origin_rules_test.cpp.o" "gcc" "src/platform/linux/tests/CMakeFiles/quillet_platform_tests.dir/origin_rules_test.cpp.o.d"
  "/work/integ/src/platform/linux/tests/reload_budget_test.cpp" "src/platform/linux/tests/CMakeFiles/quillet_platform_tests.dir/reload_budget_test.cpp.o" "gcc" "src/platform/linux/tests/CMakeFiles/quillet_platform_tests.dir/reload_budget_test.cpp.o.d"
  "/work/integ/src/platform/linux/tests/shell_command_test.cpp" "src/platform/linux/tests/CMakeFiles/quillet_platform_tests.dir/shell_command_test.cpp.o" "gcc" "src/platform/linux/tests/CMakeFiles/quillet_platform_tests.dir/shell_command_test.cpp.o.d"
  "/work/integ/src/platform/linux/tests/web_extension_location_test.cpp" "src/platform/linux/tests/CMakeFiles/quillet_platform_tests.dir/web_extension_location_test.cpp.o" "gcc" "src/platform/linux/tests/CMakeFiles/quillet_platform_tests.dir/web_extension_location_test.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  "/work/integ/build-update-bench/src/platform/linux/CMakeFiles/quillet_shell_protocol.dir/DependInfo.cmake"
  "/work/integ/build-update-bench/src/core/CMakeFiles/quillet_core.dir/DependInfo.cmake"
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
