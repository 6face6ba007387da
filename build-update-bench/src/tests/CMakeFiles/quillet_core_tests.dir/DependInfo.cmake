
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/work/integ/src/tests/core/account_commands_test.cpp" "src/tests/CMakeFiles/quillet_core_tests.dir/core/account_commands_test.cpp.o" "gcc" "src/tests/CMakeFiles/quillet_core_tests.dir/core/account_commands_test.cpp.o.d"
  "/work/integ/src/tests/core/asset_table_test.cpp" "src/tests/CMakeFiles/quillet_core_tests.dir/core/asset_table_test.cpp.o" "gcc" "src/tests/CMakeFiles/quillet_core_tests.dir/core/asset_table_test.cpp.o.d"
  "/work/integ/src/tests/core/auth_loopback_test.cpp" "src/tests/CMakeFiles/quillet_core_tests.dir/core/auth_loopback_test.cpp.o" "gcc" "src/tests/CMakeFiles/quillet_core_tests.dir/core/auth_loopback_test.cpp.o.d"
  "/work/integ/src/tests/core/bridge_test.cpp" "src/tests/CMakeFiles/quillet_core_tests.dir/core/bridge_test.cpp.o" "gcc" "src/tests/CMakeFiles/quillet_core_tests.dir/core/bridge_test.cpp.o.d"
  "/work/integ/src/tests/core/content_policy_test.cpp" "src/tests/CMakeFiles/quillet_core_tests.dir/core/content_policy_test.cpp.o" "gcc" "src/tests/CMakeFiles/quillet_core_tests.dir/core/content_policy_test.cpp.o.d"
  "/work/integ/src/tests/core/descriptor_file_commands_test.cpp" "src/tests/CMakeFiles/quillet_core_tests.dir/core/descriptor_file_commands_test.cpp.o" "gcc" "src/tests/CMakeFiles/quillet_core_tests.dir/core/descriptor_file_commands_test.cpp.o.d"
  "/work/integ/src/tests/core/file_commands_test.cpp" "src/tests/CMakeFiles/quillet_core_tests.dir/core/file_commands_test.cpp.o" "gcc" "src/tests/CMakeFiles/quillet_core_tests.dir/core/file_commands_test.cpp.o.d"
  "/work/integ/src/tests/core/file_handoffs_test.cpp" "src/tests/CMakeFiles/quillet_core_tests.dir/core/file_handoffs_test.cpp.o" "gcc" "src/tests/CMakeFiles/quillet_core_tests.dir/core/file_handoffs_test.cpp.o.d"
  "/work/integ/src/tests/core/file_io_test.cpp" "src/tests/CMakeFiles/quillet_core_tests.dir/core/file_io_test.cpp.o" "gcc" "src/tests/CMakeFiles/quillet_core_tests.dir/core/file_io_test.cpp.o.d"
  "/work/integ/src/tests/core/history_commands_test.cpp" "src/tests/CMakeFiles/quillet_core_tests.dir/core/history_commands_test.cpp.o" "gcc" "src/tests/CMakeFiles/quillet_core_tests.dir/core/history_commands_test.cpp.o.d"
  "/work/integ/src/tests/core/history_files_test.cpp" "src/tests/CMakeFiles/quillet_core_tests.dir/core/history_files_test.cpp.o" "gcc" "src/tests/CMakeFiles/quillet_core_tests.dir/core/history_files_test.cpp.o.d"
  "/work/integ/src/tests/core/info_commands_test.cpp" "src/tests/CMakeFiles/quillet_core_tests.dir/core/info_commands_test.cpp.o" "gcc" "src/tests/CMakeFiles/quillet_core_tests.dir/core/info_commands_test.cpp.o.d"
  "/work/integ/src/tests/core/install_id_test.cpp" "src/tests/CMakeFiles/quillet_core_tests.dir/core/install_id_test.cpp.o" "gcc" "src/tests/CMakeFiles/quillet_core_tests.dir/core/install_id_test.cpp.o.d"
  "/work/integ/src/tests/core/launch_commands_test.cpp" "src/tests/CMakeFiles/quillet_core_tests.dir/core/launch_commands_test.cpp.o" "gcc" "src/tests/CMakeFiles/quillet_core_tests.dir/core/launch_commands_test.cpp.o.d"
  "/work/integ/src/tests/core/non_utf8_paths_test.cpp" "src/tests/CMakeFiles/quillet_core_tests.dir/core/non_utf8_paths_test.cpp.o" "gcc" "src/tests/CMakeFiles/quillet_core_tests.dir/core/non_utf8_paths_test.cpp.o.d"
  "/work/integ/src/tests/core/path_text_test.cpp" "src/tests/CMakeFiles/quillet_core_tests.dir/core/path_text_test.cpp.o" "gcc" "src/tests/CMakeFiles/quillet_core_tests.dir/core/path_text_test.cpp.o.d"
  "/work/integ/src/tests/core/print_commands_test.cpp" "src/tests/CMakeFiles/quillet_core_tests.dir/core/print_commands_test.cpp.o" "gcc" "src/tests/CMakeFiles/quillet_core_tests.dir/core/print_commands_test.cpp.o.d"
  "/work/integ/src/tests/core/print_layout_test.cpp" "src/tests/CMakeFiles/quillet_core_tests.dir/core/print_layout_test.cpp.o" "gcc" "src/tests/CMakeFiles/quillet_core_tests.dir/core/print_layout_test.cpp.o.d"
  "/work/integ/src/tests/core/print_pixels_test.cpp" "src/tests/CMakeFiles/quillet_core_tests.dir/core/print_pixels_test.cpp.o" "gcc" "src/tests/CMakeFiles/quillet_core_tests.dir/core/print_pixels_test.cpp.o.d"
  "/work/integ/src/tests/core/service_addresses_test.cpp" "src/tests/CMakeFiles/quillet_core_tests.dir/core/service_addresses_test.cpp.o" "gcc" "src/tests/CMakeFiles/quillet_core_tests.dir/core/service_addresses_test.cpp.o.d"
  "/work/integ/src/tests/core/settings_commands_test.cpp" "src/tests/CMakeFiles/quillet_core_tests.dir/core/settings_commands_test.cpp.o" "gcc" "src/tests/CMakeFiles/quillet_core_tests.dir/core/settings_commands_test.cpp.o.d"
  "/work/integ/src/tests/core/single_instance_test.cpp" "src/tests/CMakeFiles/quillet_core_tests.dir/core/single_instance_test.cpp.o" "gcc" "src/tests/CMakeFiles/quillet_core_tests.dir/core/single_instance_test.cpp.o.d"
  "/work/integ/src/tests/core/updater/install_layout_test.cpp" "src/tests/CMakeFiles/quillet_core_tests.dir/core/updater/install_layout_test.cpp.o" "gcc" "src/tests/CMakeFiles/quillet_core_tests.dir/core/updater/install_layout_test.cpp.o.d"
  "/work/integ/src/tests/core/updater/minisign_test.cpp" "src/tests/CMakeFiles/quillet_core_tests.dir/core/updater/minisign_test.cpp.o" "gcc" "src/tests/CMakeFiles/quillet_core_tests.dir/core/updater/minisign_test.cpp.o.d"
  "/work/integ/src/tests/core/updater/release_download_test.cpp" "src/tests/CMakeFiles/quillet_core_tests.dir/core/updater/release_download_test.cpp.o" "gcc" "src/tests/CMakeFiles/quillet_core_tests.dir/core/updater/release_download_test.cpp.o.d"
  "/work/integ/src/tests/core/updater/release_manifest_test.cpp" "src/tests/CMakeFiles/quillet_core_tests.dir/core/updater/release_manifest_test.cpp.o" "gcc" "src/tests/CMakeFiles/quillet_core_tests.dir/core/updater/release_manifest_test.cpp.o.d"
  "/work/integ/src/tests/core/updater/semver_test.cpp" "src/tests/CMakeFiles/quillet_core_tests.dir/core/updater/semver_test.cpp.o" "gcc" "src/tests/CMakeFiles/quillet_core_tests.dir/core/updater/semver_test.cpp.o.d"
  "/work/integ/src/tests/core/updater/tar_gz_unpack_test.cpp" "src/tests/CMakeFiles/quillet_core_tests.dir/core/updater/tar_gz_unpack_test.cpp.o" "gcc" "src/tests/CMakeFiles/quillet_core_tests.dir/core/updater/tar_gz_unpack_test.cpp.o.d"
  "/work/integ/src/tests/core/updater/update_commands_test.cpp" "src/tests/CMakeFiles/quillet_core_tests.dir/core/updater/update_commands_test.cpp.o" "gcc" "src/tests/CMakeFiles/quillet_core_tests.dir/core/updater/update_commands_test.cpp.o.d"
  "/work/integ/src/tests/core/url_rules_test.cpp" "src/tests/CMakeFiles/quillet_core_tests.dir/core/url_rules_test.cpp.o" "gcc" "src/tests/CMakeFiles/quillet_core_tests.dir/core/url_rules_test.cpp.o.d"
  "/work/integ/src/tests/core/usage_ping_test.cpp" "src/tests/CMakeFiles/quillet_core_tests.dir/core/usage_ping_test.cpp.o" "gcc" "src/tests/CMakeFiles/quillet_core_tests.dir/core/usage_ping_test.cpp.o.d"
  "/work/integ/src/tests/core/usage_ping_tls_test.cpp" "src/tests/CMakeFiles/quillet_core_tests.dir/core/usage_ping_tls_test.cpp.o" "gcc" "src/tests/CMakeFiles/quillet_core_tests.dir/core/usage_ping_tls_test.cpp.o.d"
  "/work/integ/src/tests/core/user_dirs_test.cpp" "src/tests/CMakeFiles/quillet_core_tests.dir/core/user_dirs_test.cpp.o" "gcc" "src/tests/CMakeFiles/quillet_core_tests.dir/core/user_dirs_test.cpp.o.d"
  "/work/integ/src/tests/core/utf8_test.cpp" "src/tests/CMakeFiles/quillet_core_tests.dir/core/utf8_test.cpp.o" "gcc" "src/tests/CMakeFiles/quillet_core_tests.dir/core/utf8_test.cpp.o.d"
  "/work/integ/src/tests/support/brotli_blob.cpp" "src/tests/CMakeFiles/quillet_core_tests.dir/support/brotli_blob.cpp.o" "gcc" "src/tests/CMakeFiles/quillet_core_tests.dir/support/brotli_blob.cpp.o.d"
  "/work/integ/src/tests/support/build_stamp_for_tests.cpp" "src/tests/CMakeFiles/quillet_core_tests.dir/support/build_stamp_for_tests.cpp.o" "gcc" "src/tests/CMakeFiles/quillet_core_tests.dir/support/build_stamp_for_tests.cpp.o.d"
  "/work/integ/src/tests/support/child_process.cpp" "src/tests/CMakeFiles/quillet_core_tests.dir/support/child_process.cpp.o" "gcc" "src/tests/CMakeFiles/quillet_core_tests.dir/support/child_process.cpp.o.d"
  "/work/integ/src/tests/support/host_fixture.cpp" "src/tests/CMakeFiles/quillet_core_tests.dir/support/host_fixture.cpp.o" "gcc" "src/tests/CMakeFiles/quillet_core_tests.dir/support/host_fixture.cpp.o.d"
  "/work/integ/src/tests/support/local_http_server.cpp" "src/tests/CMakeFiles/quillet_core_tests.dir/support/local_http_server.cpp.o" "gcc" "src/tests/CMakeFiles/quillet_core_tests.dir/support/local_http_server.cpp.o.d"
  "/work/integ/src/tests/support/minisign_signer.cpp" "src/tests/CMakeFiles/quillet_core_tests.dir/support/minisign_signer.cpp.o" "gcc" "src/tests/CMakeFiles/quillet_core_tests.dir/support/minisign_signer.cpp.o.d"
  "/work/integ/src/tests/support/scoped_process_state.cpp" "src/tests/CMakeFiles/quillet_core_tests.dir/support/scoped_process_state.cpp.o" "gcc" "src/tests/CMakeFiles/quillet_core_tests.dir/support/scoped_process_state.cpp.o.d"
  "/work/integ/src/tests/support/tar_gz_writer.cpp" "src/tests/CMakeFiles/quillet_core_tests.dir/support/tar_gz_writer.cpp.o" "gcc" "src/tests/CMakeFiles/quillet_core_tests.dir/support/tar_gz_writer.cpp.o.d"
  "/work/integ/src/tests/support/temp_dir.cpp" "src/tests/CMakeFiles/quillet_core_tests.dir/support/temp_dir.cpp.o" "gcc" "src/tests/CMakeFiles/quillet_core_tests.dir/support/temp_dir.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  "/work/integ/build-update-bench/src/core/CMakeFiles/quillet_core.dir/DependInfo.cmake"
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
