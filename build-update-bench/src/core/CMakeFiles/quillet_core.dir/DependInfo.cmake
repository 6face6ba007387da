
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/work/integ/src/core/account_commands.cpp" "src/core/CMakeFiles/quillet_core.dir/account_commands.cpp.o" "gcc" "src/core/CMakeFiles/quillet_core.dir/account_commands.cpp.o.d"
  "/work/integ/src/core/asset_table.cpp" "src/core/CMakeFiles/quillet_core.dir/asset_table.cpp.o" "gcc" "src/core/CMakeFiles/quillet_core.dir/asset_table.cpp.o.d"
  "/work/integ/src/core/auth_loopback.cpp" "src/core/CMakeFiles/quillet_core.dir/auth_loopback.cpp.o" "gcc" "src/core/CMakeFiles/quillet_core.dir/auth_loopback.cpp.o.d"
  "/work/integ/src/core/build_stamp_text.cpp" "src/core/CMakeFiles/quillet_core.dir/build_stamp_text.cpp.o" "gcc" "src/core/CMakeFiles/quillet_core.dir/build_stamp_text.cpp.o.d"
  "/work/integ/src/core/command_args.cpp" "src/core/CMakeFiles/quillet_core.dir/command_args.cpp.o" "gcc" "src/core/CMakeFiles/quillet_core.dir/command_args.cpp.o.d"
  "/work/integ/src/core/command_dispatcher.cpp" "src/core/CMakeFiles/quillet_core.dir/command_dispatcher.cpp.o" "gcc" "src/core/CMakeFiles/quillet_core.dir/command_dispatcher.cpp.o.d"
  "/work/integ/src/core/content_policy.cpp" "src/core/CMakeFiles/quillet_core.dir/content_policy.cpp.o" "gcc" "src/core/CMakeFiles/quillet_core.dir/content_policy.cpp.o.d"
  "/work/integ/src/core/file_commands.cpp" "src/core/CMakeFiles/quillet_core.dir/file_commands.cpp.o" "gcc" "src/core/CMakeFiles/quillet_core.dir/file_commands.cpp.o.d"
  "/work/integ/src/core/file_handoffs.cpp" "src/core/CMakeFiles/quillet_core.dir/file_handoffs.cpp.o" "gcc" "src/core/CMakeFiles/quillet_core.dir/file_handoffs.cpp.o.d"
  "/work/integ/src/core/file_io.cpp" "src/core/CMakeFiles/quillet_core.dir/file_io.cpp.o" "gcc" "src/core/CMakeFiles/quillet_core.dir/file_io.cpp.o.d"
  "/work/integ/src/core/file_uri.cpp" "src/core/CMakeFiles/quillet_core.dir/file_uri.cpp.o" "gcc" "src/core/CMakeFiles/quillet_core.dir/file_uri.cpp.o.d"
  "/work/integ/src/core/history_commands.cpp" "src/core/CMakeFiles/quillet_core.dir/history_commands.cpp.o" "gcc" "src/core/CMakeFiles/quillet_core.dir/history_commands.cpp.o.d"
  "/work/integ/src/core/history_files.cpp" "src/core/CMakeFiles/quillet_core.dir/history_files.cpp.o" "gcc" "src/core/CMakeFiles/quillet_core.dir/history_files.cpp.o.d"
  "/work/integ/src/core/host_environment.cpp" "src/core/CMakeFiles/quillet_core.dir/host_environment.cpp.o" "gcc" "src/core/CMakeFiles/quillet_core.dir/host_environment.cpp.o.d"
  "/work/integ/src/core/info_commands.cpp" "src/core/CMakeFiles/quillet_core.dir/info_commands.cpp.o" "gcc" "src/core/CMakeFiles/quillet_core.dir/info_commands.cpp.o.d"
  "/work/integ/src/core/install_id.cpp" "src/core/CMakeFiles/quillet_core.dir/install_id.cpp.o" "gcc" "src/core/CMakeFiles/quillet_core.dir/install_id.cpp.o.d"
  "/work/integ/src/core/ipc_message.cpp" "src/core/CMakeFiles/quillet_core.dir/ipc_message.cpp.o" "gcc" "src/core/CMakeFiles/quillet_core.dir/ipc_message.cpp.o.d"
  "/work/integ/src/core/launch_commands.cpp" "src/core/CMakeFiles/quillet_core.dir/launch_commands.cpp.o" "gcc" "src/core/CMakeFiles/quillet_core.dir/launch_commands.cpp.o.d"
  "/work/integ/src/core/launch_message.cpp" "src/core/CMakeFiles/quillet_core.dir/launch_message.cpp.o" "gcc" "src/core/CMakeFiles/quillet_core.dir/launch_message.cpp.o.d"
  "/work/integ/src/core/loopback_page.cpp" "src/core/CMakeFiles/quillet_core.dir/loopback_page.cpp.o" "gcc" "src/core/CMakeFiles/quillet_core.dir/loopback_page.cpp.o.d"
  "/work/integ/src/core/loopback_request.cpp" "src/core/CMakeFiles/quillet_core.dir/loopback_request.cpp.o" "gcc" "src/core/CMakeFiles/quillet_core.dir/loopback_request.cpp.o.d"
  "/work/integ/src/core/mime_types.cpp" "src/core/CMakeFiles/quillet_core.dir/mime_types.cpp.o" "gcc" "src/core/CMakeFiles/quillet_core.dir/mime_types.cpp.o.d"
  "/work/integ/src/core/path_text.cpp" "src/core/CMakeFiles/quillet_core.dir/path_text.cpp.o" "gcc" "src/core/CMakeFiles/quillet_core.dir/path_text.cpp.o.d"
  "/work/integ/src/core/print_commands.cpp" "src/core/CMakeFiles/quillet_core.dir/print_commands.cpp.o" "gcc" "src/core/CMakeFiles/quillet_core.dir/print_commands.cpp.o.d"
  "/work/integ/src/core/print_layout.cpp" "src/core/CMakeFiles/quillet_core.dir/print_layout.cpp.o" "gcc" "src/core/CMakeFiles/quillet_core.dir/print_layout.cpp.o.d"
  "/work/integ/src/core/print_pixels.cpp" "src/core/CMakeFiles/quillet_core.dir/print_pixels.cpp.o" "gcc" "src/core/CMakeFiles/quillet_core.dir/print_pixels.cpp.o.d"
  "/work/integ/src/core/random_bytes.cpp" "src/core/CMakeFiles/quillet_core.dir/random_bytes.cpp.o" "gcc" "src/core/CMakeFiles/quillet_core.dir/random_bytes.cpp.o.d"
  "/work/integ/src/core/service_addresses.cpp" "src/core/CMakeFiles/quillet_core.dir/service_addresses.cpp.o" "gcc" "src/core/CMakeFiles/quillet_core.dir/service_addresses.cpp.o.d"
  "/work/integ/src/core/session_token_store.cpp" "src/core/CMakeFiles/quillet_core.dir/session_token_store.cpp.o" "gcc" "src/core/CMakeFiles/quillet_core.dir/session_token_store.cpp.o.d"
  "/work/integ/src/core/settings_commands.cpp" "src/core/CMakeFiles/quillet_core.dir/settings_commands.cpp.o" "gcc" "src/core/CMakeFiles/quillet_core.dir/settings_commands.cpp.o.d"
  "/work/integ/src/core/settings_file.cpp" "src/core/CMakeFiles/quillet_core.dir/settings_file.cpp.o" "gcc" "src/core/CMakeFiles/quillet_core.dir/settings_file.cpp.o.d"
  "/work/integ/src/core/single_instance.cpp" "src/core/CMakeFiles/quillet_core.dir/single_instance.cpp.o" "gcc" "src/core/CMakeFiles/quillet_core.dir/single_instance.cpp.o.d"
  "/work/integ/src/core/staged_file.cpp" "src/core/CMakeFiles/quillet_core.dir/staged_file.cpp.o" "gcc" "src/core/CMakeFiles/quillet_core.dir/staged_file.cpp.o.d"
  "/work/integ/src/core/startup_pdf.cpp" "src/core/CMakeFiles/quillet_core.dir/startup_pdf.cpp.o" "gcc" "src/core/CMakeFiles/quillet_core.dir/startup_pdf.cpp.o.d"
  "/work/integ/src/core/update_commands.cpp" "src/core/CMakeFiles/quillet_core.dir/update_commands.cpp.o" "gcc" "src/core/CMakeFiles/quillet_core.dir/update_commands.cpp.o.d"
  "/work/integ/src/core/updater/install_layout.cpp" "src/core/CMakeFiles/quillet_core.dir/updater/install_layout.cpp.o" "gcc" "src/core/CMakeFiles/quillet_core.dir/updater/install_layout.cpp.o.d"
  "/work/integ/src/core/updater/minisign.cpp" "src/core/CMakeFiles/quillet_core.dir/updater/minisign.cpp.o" "gcc" "src/core/CMakeFiles/quillet_core.dir/updater/minisign.cpp.o.d"
  "/work/integ/src/core/updater/release_download.cpp" "src/core/CMakeFiles/quillet_core.dir/updater/release_download.cpp.o" "gcc" "src/core/CMakeFiles/quillet_core.dir/updater/release_download.cpp.o.d"
  "/work/integ/src/core/updater/release_manifest.cpp" "src/core/CMakeFiles/quillet_core.dir/updater/release_manifest.cpp.o" "gcc" "src/core/CMakeFiles/quillet_core.dir/updater/release_manifest.cpp.o.d"
  "/work/integ/src/core/updater/semver.cpp" "src/core/CMakeFiles/quillet_core.dir/updater/semver.cpp.o" "gcc" "src/core/CMakeFiles/quillet_core.dir/updater/semver.cpp.o.d"
  "/work/integ/src/core/updater/tar_gz_unpack.cpp" "src/core/CMakeFiles/quillet_core.dir/updater/tar_gz_unpack.cpp.o" "gcc" "src/core/CMakeFiles/quillet_core.dir/updater/tar_gz_unpack.cpp.o.d"
  "/work/integ/src/core/updater/updater.cpp" "src/core/CMakeFiles/quillet_core.dir/updater/updater.cpp.o" "gcc" "src/core/CMakeFiles/quillet_core.dir/updater/updater.cpp.o.d"
  "/work/integ/src/core/url_rules.cpp" "src/core/CMakeFiles/quillet_core.dir/url_rules.cpp.o" "gcc" "src/core/CMakeFiles/quillet_core.dir/url_rules.cpp.o.d"
  "/work/integ/src/core/usage_ping.cpp" "src/core/CMakeFiles/quillet_core.dir/usage_ping.cpp.o" "gcc" "src/core/CMakeFiles/quillet_core.dir/usage_ping.cpp.o.d"
  "/work/integ/src/core/user_dirs.cpp" "src/core/CMakeFiles/quillet_core.dir/user_dirs.cpp.o" "gcc" "src/core/CMakeFiles/quillet_core.dir/user_dirs.cpp.o.d"
  "/work/integ/src/core/utf8.cpp" "src/core/CMakeFiles/quillet_core.dir/utf8.cpp.o" "gcc" "src/core/CMakeFiles/quillet_core.dir/utf8.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
