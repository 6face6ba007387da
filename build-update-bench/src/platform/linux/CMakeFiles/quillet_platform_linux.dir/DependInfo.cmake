
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/work/integ/src/platform/linux/app_restart.cpp" "src/platform/linux/CMakeFiles/quillet_platform_linux.dir/app_restart.cpp.o" "gcc" "src/platform/linux/CMakeFiles/quillet_platform_linux.dir/app_restart.cpp.o.d"
  "/work/integ/src/platform/linux/app_scheme.cpp" "src/platform/linux/CMakeFiles/quillet_platform_linux.dir/app_scheme.cpp.o" "gcc" "src/platform/linux/CMakeFiles/quillet_platform_linux.dir/app_scheme.cpp.o.d"
  "/work/integ/src/platform/linux/app_window.cpp" "src/platform/linux/CMakeFiles/quillet_platform_linux.dir/app_window.cpp.o" "gcc" "src/platform/linux/CMakeFiles/quillet_platform_linux.dir/app_window.cpp.o.d"
  "/work/integ/src/platform/linux/automation.cpp" "src/platform/linux/CMakeFiles/quillet_platform_linux.dir/automation.cpp.o" "gcc" "src/platform/linux/CMakeFiles/quillet_platform_linux.dir/automation.cpp.o.d"
  "/work/integ/src/platform/linux/crash_recovery.cpp" "src/platform/linux/CMakeFiles/quillet_platform_linux.dir/crash_recovery.cpp.o" "gcc" "src/platform/linux/CMakeFiles/quillet_platform_linux.dir/crash_recovery.cpp.o.d"
  "/work/integ/src/platform/linux/event_channel.cpp" "src/platform/linux/CMakeFiles/quillet_platform_linux.dir/event_channel.cpp.o" "gcc" "src/platform/linux/CMakeFiles/quillet_platform_linux.dir/event_channel.cpp.o.d"
  "/work/integ/src/platform/linux/event_relay.cpp" "src/platform/linux/CMakeFiles/quillet_platform_linux.dir/event_relay.cpp.o" "gcc" "src/platform/linux/CMakeFiles/quillet_platform_linux.dir/event_relay.cpp.o.d"
  "/work/integ/src/platform/linux/file_dialogs.cpp" "src/platform/linux/CMakeFiles/quillet_platform_linux.dir/file_dialogs.cpp.o" "gcc" "src/platform/linux/CMakeFiles/quillet_platform_linux.dir/file_dialogs.cpp.o.d"
  "/work/integ/src/platform/linux/file_drop.cpp" "src/platform/linux/CMakeFiles/quillet_platform_linux.dir/file_drop.cpp.o" "gcc" "src/platform/linux/CMakeFiles/quillet_platform_linux.dir/file_drop.cpp.o.d"
  "/work/integ/src/platform/linux/file_handoff_service.cpp" "src/platform/linux/CMakeFiles/quillet_platform_linux.dir/file_handoff_service.cpp.o" "gcc" "src/platform/linux/CMakeFiles/quillet_platform_linux.dir/file_handoff_service.cpp.o.d"
  "/work/integ/src/platform/linux/gio_desktop.cpp" "src/platform/linux/CMakeFiles/quillet_platform_linux.dir/gio_desktop.cpp.o" "gcc" "src/platform/linux/CMakeFiles/quillet_platform_linux.dir/gio_desktop.cpp.o.d"
  "/work/integ/src/platform/linux/gtk_printer.cpp" "src/platform/linux/CMakeFiles/quillet_platform_linux.dir/gtk_printer.cpp.o" "gcc" "src/platform/linux/CMakeFiles/quillet_platform_linux.dir/gtk_printer.cpp.o.d"
  "/work/integ/src/platform/linux/history_reset.cpp" "src/platform/linux/CMakeFiles/quillet_platform_linux.dir/history_reset.cpp.o" "gcc" "src/platform/linux/CMakeFiles/quillet_platform_linux.dir/history_reset.cpp.o.d"
  "/work/integ/src/platform/linux/ipc_router.cpp" "src/platform/linux/CMakeFiles/quillet_platform_linux.dir/ipc_router.cpp.o" "gcc" "src/platform/linux/CMakeFiles/quillet_platform_linux.dir/ipc_router.cpp.o.d"
  "/work/integ/src/platform/linux/launch_watcher.cpp" "src/platform/linux/CMakeFiles/quillet_platform_linux.dir/launch_watcher.cpp.o" "gcc" "src/platform/linux/CMakeFiles/quillet_platform_linux.dir/launch_watcher.cpp.o.d"
  "/work/integ/src/platform/linux/network_watch.cpp" "src/platform/linux/CMakeFiles/quillet_platform_linux.dir/network_watch.cpp.o" "gcc" "src/platform/linux/CMakeFiles/quillet_platform_linux.dir/network_watch.cpp.o.d"
  "/work/integ/src/platform/linux/scheme_reply.cpp" "src/platform/linux/CMakeFiles/quillet_platform_linux.dir/scheme_reply.cpp.o" "gcc" "src/platform/linux/CMakeFiles/quillet_platform_linux.dir/scheme_reply.cpp.o.d"
  "/work/integ/src/platform/linux/shell_operations.cpp" "src/platform/linux/CMakeFiles/quillet_platform_linux.dir/shell_operations.cpp.o" "gcc" "src/platform/linux/CMakeFiles/quillet_platform_linux.dir/shell_operations.cpp.o.d"
  "/work/integ/src/platform/linux/web_view_setup.cpp" "src/platform/linux/CMakeFiles/quillet_platform_linux.dir/web_view_setup.cpp.o" "gcc" "src/platform/linux/CMakeFiles/quillet_platform_linux.dir/web_view_setup.cpp.o.d"
  "/work/integ/src/platform/linux/window_drag.cpp" "src/platform/linux/CMakeFiles/quillet_platform_linux.dir/window_drag.cpp.o" "gcc" "src/platform/linux/CMakeFiles/quillet_platform_linux.dir/window_drag.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  "/work/integ/build-update-bench/src/platform/linux/CMakeFiles/quillet_shell_protocol.dir/DependInfo.cmake"
  "/work/integ/build-update-bench/src/core/CMakeFiles/quillet_core.dir/DependInfo.cmake"
  "/work/integ/build-update-bench/src/platform/linux/CMakeFiles/quillet_secret_vault.dir/DependInfo.cmake"
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
