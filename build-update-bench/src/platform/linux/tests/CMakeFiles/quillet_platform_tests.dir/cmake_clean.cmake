file(REMOVE_RECURSE
  "CMakeFiles/quillet_platform_tests.dir/__/webext/channel_script.cpp.o"
  "CMakeFiles/quillet_platform_tests.dir/__/webext/channel_script.cpp.o.d"
  "CMakeFiles/quillet_platform_tests.dir/__/webext/descriptor_io.cpp.o"
  "CMakeFiles/quillet_platform_tests.dir/__/webext/descriptor_io.cpp.o.d"
  "CMakeFiles/quillet_platform_tests.dir/build_stamp_for_tests.cpp.o"
  "CMakeFiles/quillet_platform_tests.dir/build_stamp_for_tests.cpp.o.d"
  "CMakeFiles/quillet_platform_tests.dir/channel_script_test.cpp.o"
  "CMakeFiles/quillet_platform_tests.dir/channel_script_test.cpp.o.d"
  "CMakeFiles/quillet_platform_tests.dir/descriptor_io_test.cpp.o"
  "CMakeFiles/quillet_platform_tests.dir/descriptor_io_test.cpp.o.d"
  "CMakeFiles/quillet_platform_tests.dir/drop_session_test.cpp.o"
  "CMakeFiles/quillet_platform_tests.dir/drop_session_test.cpp.o.d"
  "CMakeFiles/quillet_platform_tests.dir/handoff_request_test.cpp.o"
  "CMakeFiles/quillet_platform_tests.dir/handoff_request_test.cpp.o.d"
  "CMakeFiles/quillet_platform_tests.dir/host_script_test.cpp.o"
  "CMakeFiles/quillet_platform_tests.dir/host_script_test.cpp.o.d"
  "CMakeFiles/quillet_platform_tests.dir/ipc_request_builder_test.cpp.o"
  "CMakeFiles/quillet_platform_tests.dir/ipc_request_builder_test.cpp.o.d"
  "CMakeFiles/quillet_platform_tests.dir/origin_rules_test.cpp.o"
  "CMakeFiles/quillet_platform_tests.dir/origin_rules_test.cpp.o.d"
  "CMakeFiles/quillet_platform_tests.dir/reload_budget_test.cpp.o"
  "CMakeFiles/quillet_platform_tests.dir/reload_budget_test.cpp.o.d"
  "CMakeFiles/quillet_platform_tests.dir/shell_command_test.cpp.o"
  "CMakeFiles/quillet_platform_tests.dir/shell_command_test.cpp.o.d"
  "CMakeFiles/quillet_platform_tests.dir/web_extension_location_test.cpp.o"
  "CMakeFiles/quillet_platform_tests.dir/web_extension_location_test.cpp.o.d"
  "quillet_platform_tests"
  "quillet_platform_tests.pdb"
  "quillet_platform_tests[1]_tests.cmake"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/quillet_platform_tests.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
