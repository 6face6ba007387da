# CMake generated Testfile for 
# Source directory: /work/integ/src/platform/linux/tests
# Build directory: /work/integ/build-update-bench/src/platform/linux/tests
# 
# This file includes the relevant testing commands required for 
# testing this directory and lists subdirectories to be tested as well.
include("/work/integ/build-update-bench/src/platform/linux/tests/quillet_platform_tests[1]_include.cmake")
add_test([=[SecretServiceVault.WithAPrivateKeyring]=] "sh" "/work/integ/src/platform/linux/tests/with_private_keyring.sh" "/work/integ/build-update-bench/src/platform/linux/tests/quillet_secret_vault_tests" "--gtest_filter=SecretServiceVault.*")
set_tests_properties([=[SecretServiceVault.WithAPrivateKeyring]=] PROPERTIES  TIMEOUT "60" _BACKTRACE_TRIPLES "/work/integ/src/platform/linux/tests/CMakeLists.txt;34;add_test;/work/integ/src/platform/linux/tests/CMakeLists.txt;0;")
add_test([=[SecretServiceVault.WithoutASecretService]=] "/work/integ/build-update-bench/src/platform/linux/tests/quillet_secret_vault_tests" "--gtest_filter=NoSecretService.*")
set_tests_properties([=[SecretServiceVault.WithoutASecretService]=] PROPERTIES  ENVIRONMENT "DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent/quillet-test-bus;QUILLET_TEST_NO_SECRET_SERVICE=1" TIMEOUT "60" _BACKTRACE_TRIPLES "/work/integ/src/platform/linux/tests/CMakeLists.txt;37;add_test;/work/integ/src/platform/linux/tests/CMakeLists.txt;0;")
