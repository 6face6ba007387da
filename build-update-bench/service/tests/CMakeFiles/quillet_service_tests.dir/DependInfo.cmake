
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/work/integ/service/tests/admin_cli_test.cpp" "service/tests/CMakeFiles/quillet_service_tests.dir/admin_cli_test.cpp.o" "gcc" "service/tests/CMakeFiles/quillet_service_tests.dir/admin_cli_test.cpp.o.d"
  "/work/integ/build-update-bench/service/tests/CMakeFiles/quillet_service_tests.dir/cmake_pch.hxx" "service/tests/CMakeFiles/quillet_service_tests.dir/admin_cli_test.cpp.o" "gcc" "service/tests/CMakeFiles/quillet_service_tests.dir/admin_cli_test.cpp.o.d"
  "/work/integ/service/tests/ask_test.cpp" "service/tests/CMakeFiles/quillet_service_tests.dir/ask_test.cpp.o" "gcc" "service/tests/CMakeFiles/quillet_service_tests.dir/ask_test.cpp.o.d"
  "/work/integ/build-update-bench/service/tests/CMakeFiles/quillet_service_tests.dir/cmake_pch.hxx" "service/tests/CMakeFiles/quillet_service_tests.dir/ask_test.cpp.o" "gcc" "service/tests/CMakeFiles/quillet_service_tests.dir/ask_test.cpp.o.d"
  "/work/integ/service/tests/bad_input_test.cpp" "service/tests/CMakeFiles/quillet_service_tests.dir/bad_input_test.cpp.o" "gcc" "service/tests/CMakeFiles/quillet_service_tests.dir/bad_input_test.cpp.o.d"
  "/work/integ/build-update-bench/service/tests/CMakeFiles/quillet_service_tests.dir/cmake_pch.hxx" "service/tests/CMakeFiles/quillet_service_tests.dir/bad_input_test.cpp.o" "gcc" "service/tests/CMakeFiles/quillet_service_tests.dir/bad_input_test.cpp.o.d"
  "/work/integ/service/tests/browser_sign_in_test.cpp" "service/tests/CMakeFiles/quillet_service_tests.dir/browser_sign_in_test.cpp.o" "gcc" "service/tests/CMakeFiles/quillet_service_tests.dir/browser_sign_in_test.cpp.o.d"
  "/work/integ/build-update-bench/service/tests/CMakeFiles/quillet_service_tests.dir/cmake_pch.hxx" "service/tests/CMakeFiles/quillet_service_tests.dir/browser_sign_in_test.cpp.o" "gcc" "service/tests/CMakeFiles/quillet_service_tests.dir/browser_sign_in_test.cpp.o.d"
  "/work/integ/service/tests/building_blocks_test.cpp" "service/tests/CMakeFiles/quillet_service_tests.dir/building_blocks_test.cpp.o" "gcc" "service/tests/CMakeFiles/quillet_service_tests.dir/building_blocks_test.cpp.o.d"
  "/work/integ/build-update-bench/service/tests/CMakeFiles/quillet_service_tests.dir/cmake_pch.hxx" "service/tests/CMakeFiles/quillet_service_tests.dir/building_blocks_test.cpp.o" "gcc" "service/tests/CMakeFiles/quillet_service_tests.dir/building_blocks_test.cpp.o.d"
  "/work/integ/build-update-bench/service/tests/CMakeFiles/quillet_service_tests.dir/cmake_pch.hxx.cxx" "service/tests/CMakeFiles/quillet_service_tests.dir/cmake_pch.hxx.gch" "gcc" "service/tests/CMakeFiles/quillet_service_tests.dir/cmake_pch.hxx.gch.d"
  "/work/integ/build-update-bench/service/tests/CMakeFiles/quillet_service_tests.dir/cmake_pch.hxx" "service/tests/CMakeFiles/quillet_service_tests.dir/cmake_pch.hxx.gch" "gcc" "service/tests/CMakeFiles/quillet_service_tests.dir/cmake_pch.hxx.gch.d"
  "/work/integ/service/tests/config_test.cpp" "service/tests/CMakeFiles/quillet_service_tests.dir/config_test.cpp.o" "gcc" "service/tests/CMakeFiles/quillet_service_tests.dir/config_test.cpp.o.d"
  "/work/integ/build-update-bench/service/tests/CMakeFiles/quillet_service_tests.dir/cmake_pch.hxx" "service/tests/CMakeFiles/quillet_service_tests.dir/config_test.cpp.o" "gcc" "service/tests/CMakeFiles/quillet_service_tests.dir/config_test.cpp.o.d"
  "/work/integ/service/tests/conversion_bad_input_test.cpp" "service/tests/CMakeFiles/quillet_service_tests.dir/conversion_bad_input_test.cpp.o" "gcc" "service/tests/CMakeFiles/quillet_service_tests.dir/conversion_bad_input_test.cpp.o.d"
  "/work/integ/build-update-bench/service/tests/CMakeFiles/quillet_service_tests.dir/cmake_pch.hxx" "service/tests/CMakeFiles/quillet_service_tests.dir/conversion_bad_input_test.cpp.o" "gcc" "service/tests/CMakeFiles/quillet_service_tests.dir/conversion_bad_input_test.cpp.o.d"
  "/work/integ/service/tests/conversions_test.cpp" "service/tests/CMakeFiles/quillet_service_tests.dir/conversions_test.cpp.o" "gcc" "service/tests/CMakeFiles/quillet_service_tests.dir/conversions_test.cpp.o.d"
  "/work/integ/build-update-bench/service/tests/CMakeFiles/quillet_service_tests.dir/cmake_pch.hxx" "service/tests/CMakeFiles/quillet_service_tests.dir/conversions_test.cpp.o" "gcc" "service/tests/CMakeFiles/quillet_service_tests.dir/conversions_test.cpp.o.d"
  "/work/integ/service/tests/edit_layout_test.cpp" "service/tests/CMakeFiles/quillet_service_tests.dir/edit_layout_test.cpp.o" "gcc" "service/tests/CMakeFiles/quillet_service_tests.dir/edit_layout_test.cpp.o.d"
  "/work/integ/build-update-bench/service/tests/CMakeFiles/quillet_service_tests.dir/cmake_pch.hxx" "service/tests/CMakeFiles/quillet_service_tests.dir/edit_layout_test.cpp.o" "gcc" "service/tests/CMakeFiles/quillet_service_tests.dir/edit_layout_test.cpp.o.d"
  "/work/integ/service/tests/interrupted_upload_test.cpp" "service/tests/CMakeFiles/quillet_service_tests.dir/interrupted_upload_test.cpp.o" "gcc" "service/tests/CMakeFiles/quillet_service_tests.dir/interrupted_upload_test.cpp.o.d"
  "/work/integ/build-update-bench/service/tests/CMakeFiles/quillet_service_tests.dir/cmake_pch.hxx" "service/tests/CMakeFiles/quillet_service_tests.dir/interrupted_upload_test.cpp.o" "gcc" "service/tests/CMakeFiles/quillet_service_tests.dir/interrupted_upload_test.cpp.o.d"
  "/work/integ/service/tests/job_restart_test.cpp" "service/tests/CMakeFiles/quillet_service_tests.dir/job_restart_test.cpp.o" "gcc" "service/tests/CMakeFiles/quillet_service_tests.dir/job_restart_test.cpp.o.d"
  "/work/integ/build-update-bench/service/tests/CMakeFiles/quillet_service_tests.dir/cmake_pch.hxx" "service/tests/CMakeFiles/quillet_service_tests.dir/job_restart_test.cpp.o" "gcc" "service/tests/CMakeFiles/quillet_service_tests.dir/job_restart_test.cpp.o.d"
  "/work/integ/service/tests/rate_limits_test.cpp" "service/tests/CMakeFiles/quillet_service_tests.dir/rate_limits_test.cpp.o" "gcc" "service/tests/CMakeFiles/quillet_service_tests.dir/rate_limits_test.cpp.o.d"
  "/work/integ/build-update-bench/service/tests/CMakeFiles/quillet_service_tests.dir/cmake_pch.hxx" "service/tests/CMakeFiles/quillet_service_tests.dir/rate_limits_test.cpp.o" "gcc" "service/tests/CMakeFiles/quillet_service_tests.dir/rate_limits_test.cpp.o.d"
  "/work/integ/service/tests/releases_test.cpp" "service/tests/CMakeFiles/quillet_service_tests.dir/releases_test.cpp.o" "gcc" "service/tests/CMakeFiles/quillet_service_tests.dir/releases_test.cpp.o.d"
  "/work/integ/build-update-bench/service/tests/CMakeFiles/quillet_service_tests.dir/cmake_pch.hxx" "service/tests/CMakeFiles/quillet_service_tests.dir/releases_test.cpp.o" "gcc" "service/tests/CMakeFiles/quillet_service_tests.dir/releases_test.cpp.o.d"
  "/work/integ/service/tests/reset_mail_test.cpp" "service/tests/CMakeFiles/quillet_service_tests.dir/reset_mail_test.cpp.o" "gcc" "service/tests/CMakeFiles/quillet_service_tests.dir/reset_mail_test.cpp.o.d"
  "/work/integ/build-update-bench/service/tests/CMakeFiles/quillet_service_tests.dir/cmake_pch.hxx" "service/tests/CMakeFiles/quillet_service_tests.dir/reset_mail_test.cpp.o" "gcc" "service/tests/CMakeFiles/quillet_service_tests.dir/reset_mail_test.cpp.o.d"
  "/work/integ/service/tests/reset_password_test.cpp" "service/tests/CMakeFiles/quillet_service_tests.dir/reset_password_test.cpp.o" "gcc" "service/tests/CMakeFiles/quillet_service_tests.dir/reset_password_test.cpp.o.d"
  "/work/integ/build-update-bench/service/tests/CMakeFiles/quillet_service_tests.dir/cmake_pch.hxx" "service/tests/CMakeFiles/quillet_service_tests.dir/reset_password_test.cpp.o" "gcc" "service/tests/CMakeFiles/quillet_service_tests.dir/reset_password_test.cpp.o.d"
  "/work/integ/service/tests/second_factor_test.cpp" "service/tests/CMakeFiles/quillet_service_tests.dir/second_factor_test.cpp.o" "gcc" "service/tests/CMakeFiles/quillet_service_tests.dir/second_factor_test.cpp.o.d"
  "/work/integ/build-update-bench/service/tests/CMakeFiles/quillet_service_tests.dir/cmake_pch.hxx" "service/tests/CMakeFiles/quillet_service_tests.dir/second_factor_test.cpp.o" "gcc" "service/tests/CMakeFiles/quillet_service_tests.dir/second_factor_test.cpp.o.d"
  "/work/integ/service/tests/sessions_test.cpp" "service/tests/CMakeFiles/quillet_service_tests.dir/sessions_test.cpp.o" "gcc" "service/tests/CMakeFiles/quillet_service_tests.dir/sessions_test.cpp.o.d"
  "/work/integ/build-update-bench/service/tests/CMakeFiles/quillet_service_tests.dir/cmake_pch.hxx" "service/tests/CMakeFiles/quillet_service_tests.dir/sessions_test.cpp.o" "gcc" "service/tests/CMakeFiles/quillet_service_tests.dir/sessions_test.cpp.o.d"
  "/work/integ/service/tests/signup_and_login_test.cpp" "service/tests/CMakeFiles/quillet_service_tests.dir/signup_and_login_test.cpp.o" "gcc" "service/tests/CMakeFiles/quillet_service_tests.dir/signup_and_login_test.cpp.o.d"
  "/work/integ/build-update-bench/service/tests/CMakeFiles/quillet_service_tests.dir/cmake_pch.hxx" "service/tests/CMakeFiles/quillet_service_tests.dir/signup_and_login_test.cpp.o" "gcc" "service/tests/CMakeFiles/quillet_service_tests.dir/signup_and_login_test.cpp.o.d"
  "/work/integ/service/tests/stop_signal_test.cpp" "service/tests/CMakeFiles/quillet_service_tests.dir/stop_signal_test.cpp.o" "gcc" "service/tests/CMakeFiles/quillet_service_tests.dir/stop_signal_test.cpp.o.d"
  "/work/integ/build-update-bench/service/tests/CMakeFiles/quillet_service_tests.dir/cmake_pch.hxx" "service/tests/CMakeFiles/quillet_service_tests.dir/stop_signal_test.cpp.o" "gcc" "service/tests/CMakeFiles/quillet_service_tests.dir/stop_signal_test.cpp.o.d"
  "/work/integ/service/tests/storage_test.cpp" "service/tests/CMakeFiles/quillet_service_tests.dir/storage_test.cpp.o" "gcc" "service/tests/CMakeFiles/quillet_service_tests.dir/storage_test.cpp.o.d"
  "/work/integ/build-update-bench/service/tests/CMakeFiles/quillet_service_tests.dir/cmake_pch.hxx" "service/tests/CMakeFiles/quillet_service_tests.dir/storage_test.cpp.o" "gcc" "service/tests/CMakeFiles/quillet_service_tests.dir/storage_test.cpp.o.d"
  "/work/integ/service/tests/support/child_service.cpp" "service/tests/CMakeFiles/quillet_service_tests.dir/support/child_service.cpp.o" "gcc" "service/tests/CMakeFiles/quillet_service_tests.dir/support/child_service.cpp.o.d"
  "/work/integ/build-update-bench/service/tests/CMakeFiles/quillet_service_tests.dir/cmake_pch.hxx" "service/tests/CMakeFiles/quillet_service_tests.dir/support/child_service.cpp.o" "gcc" "service/tests/CMakeFiles/quillet_service_tests.dir/support/child_service.cpp.o.d"
  "/work/integ/service/tests/support/conversion_fixture.cpp" "service/tests/CMakeFiles/quillet_service_tests.dir/support/conversion_fixture.cpp.o" "gcc" "service/tests/CMakeFiles/quillet_service_tests.dir/support/conversion_fixture.cpp.o.d"
  "/work/integ/build-update-bench/service/tests/CMakeFiles/quillet_service_tests.dir/cmake_pch.hxx" "service/tests/CMakeFiles/quillet_service_tests.dir/support/conversion_fixture.cpp.o" "gcc" "service/tests/CMakeFiles/quillet_service_tests.dir/support/conversion_fixture.cpp.o.d"
  "/work/integ/service/tests/support/documents.cpp" "service/tests/CMakeFiles/quillet_service_tests.dir/support/documents.cpp.o" "gcc" "service/tests/CMakeFiles/quillet_service_tests.dir/support/documents.cpp.o.d"
  "/work/integ/build-update-bench/service/tests/CMakeFiles/quillet_service_tests.dir/cmake_pch.hxx" "service/tests/CMakeFiles/quillet_service_tests.dir/support/documents.cpp.o" "gcc" "service/tests/CMakeFiles/quillet_service_tests.dir/support/documents.cpp.o.d"
  "/work/integ/service/tests/support/service_fixture.cpp" "service/tests/CMakeFiles/quillet_service_tests.dir/support/service_fixture.cpp.o" "gcc" "service/tests/CMakeFiles/quillet_service_tests.dir/support/service_fixture.cpp.o.d"
  "/work/integ/build-update-bench/service/tests/CMakeFiles/quillet_service_tests.dir/cmake_pch.hxx" "service/tests/CMakeFiles/quillet_service_tests.dir/support/service_fixture.cpp.o" "gcc" "service/tests/CMakeFiles/quillet_service_tests.dir/support/service_fixture.cpp.o.d"
  "/work/integ/service/tests/support/smtp_sink.cpp" "service/tests/CMakeFiles/quillet_service_tests.dir/support/smtp_sink.cpp.o" "gcc" "service/tests/CMakeFiles/quillet_service_tests.dir/support/smtp_sink.cpp.o.d"
  "/work/integ/build-update-bench/service/tests/CMakeFiles/quillet_service_tests.dir/cmake_pch.hxx" "service/tests/CMakeFiles/quillet_service_tests.dir/support/smtp_sink.cpp.o" "gcc" "service/tests/CMakeFiles/quillet_service_tests.dir/support/smtp_sink.cpp.o.d"
  "/work/integ/service/tests/telemetry_test.cpp" "service/tests/CMakeFiles/quillet_service_tests.dir/telemetry_test.cpp.o" "gcc" "service/tests/CMakeFiles/quillet_service_tests.dir/telemetry_test.cpp.o.d"
  "/work/integ/build-update-bench/service/tests/CMakeFiles/quillet_service_tests.dir/cmake_pch.hxx" "service/tests/CMakeFiles/quillet_service_tests.dir/telemetry_test.cpp.o" "gcc" "service/tests/CMakeFiles/quillet_service_tests.dir/telemetry_test.cpp.o.d"
  "/work/integ/service/tests/tls_test.cpp" "service/tests/CMakeFiles/quillet_service_tests.dir/tls_test.cpp.o" "gcc" "service/tests/CMakeFiles/quillet_service_tests.dir/tls_test.cpp.o.d"
  "/work/integ/build-update-bench/service/tests/CMakeFiles/quillet_service_tests.dir/cmake_pch.hxx" "service/tests/CMakeFiles/quillet_service_tests.dir/tls_test.cpp.o" "gcc" "service/tests/CMakeFiles/quillet_service_tests.dir/tls_test.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  "/work/integ/build-update-bench/service/CMakeFiles/quillet_service_lib.dir/DependInfo.cmake"
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
