# CMake generated Testfile for 
# Source directory: /work/integ/service/tests
# Build directory: /work/integ/build-update-bench/service/tests
# 
# This file includes the relevant testing commands required for 
# testing this directory and lists subdirectories to be tested as well.
include("/work/integ/build-update-bench/service/tests/quillet_service_tests[1]_include.cmake")
