
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/work/integ/src/platform/linux/protocol/drop_session.cpp" "src/platform/linux/CMakeFiles/quillet_shell_protocol.dir/protocol/drop_session.cpp.o" "gcc" "src/platform/linux/CMakeFiles/quillet_shell_protocol.dir/protocol/drop_session.cpp.o.d"
  "/work/integ/src/platform/linux/protocol/handoff_request.cpp" "src/platform/linux/CMakeFiles/quillet_shell_protocol.dir/protocol/handoff_request.cpp.o" "gcc" "src/platform/linux/CMakeFiles/quillet_shell_protocol.dir/protocol/handoff_request.cpp.o.d"
  "/work/integ/src/platform/linux/protocol/host_pages.cpp" "src/platform/linux/CMakeFiles/quillet_shell_protocol.dir/protocol/host_pages.cpp.o" "gcc" "src/platform/linux/CMakeFiles/quillet_shell_protocol.dir/protocol/host_pages.cpp.o.d"
  "/work/integ/src/platform/linux/protocol/host_script.cpp" "src/platform/linux/CMakeFiles/quillet_shell_protocol.dir/protocol/host_script.cpp.o" "gcc" "src/platform/linux/CMakeFiles/quillet_shell_protocol.dir/protocol/host_script.cpp.o.d"
  "/work/integ/src/platform/linux/protocol/ipc_request_builder.cpp" "src/platform/linux/CMakeFiles/quillet_shell_protocol.dir/protocol/ipc_request_builder.cpp.o" "gcc" "src/platform/linux/CMakeFiles/quillet_shell_protocol.dir/protocol/ipc_request_builder.cpp.o.d"
  "/work/integ/src/platform/linux/protocol/origin_rules.cpp" "src/platform/linux/CMakeFiles/quillet_shell_protocol.dir/protocol/origin_rules.cpp.o" "gcc" "src/platform/linux/CMakeFiles/quillet_shell_protocol.dir/protocol/origin_rules.cpp.o.d"
  "/work/integ/src/platform/linux/protocol/reload_budget.cpp" "src/platform/linux/CMakeFiles/quillet_shell_protocol.dir/protocol/reload_budget.cpp.o" "gcc" "src/platform/linux/CMakeFiles/quillet_shell_protocol.dir/protocol/reload_budget.cpp.o.d"
  "/work/integ/src/platform/linux/protocol/shell_command.cpp" "src/platform/linux/CMakeFiles/quillet_shell_protocol.dir/protocol/shell_command.cpp.o" "gcc" "src/platform/linux/CMakeFiles/quillet_shell_protocol.dir/protocol/shell_command.cpp.o.d"
  "/work/integ/src/platform/linux/protocol/web_extension_location.cpp" "src/platform/linux/CMakeFiles/quillet_shell_protocol.dir/protocol/web_extension_location.cpp.o" "gcc" "src/platform/linux/CMakeFiles/quillet_shell_protocol.dir/protocol/web_extension_location.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  "/work/integ/build-update-bench/src/core/CMakeFiles/quillet_core.dir/DependInfo.cmake"
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
