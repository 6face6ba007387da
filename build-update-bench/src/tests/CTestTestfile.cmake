# CMake generated Testfile for 
# Source directory: /work/integ/src/tests
# Build directory: /work/integ/build-update-bench/src/tests
# 
# This file includes the relevant testing commands required for 
# testing this directory and lists subdirectories to be tested as well.
include("/work/integ/build-update-bench/src/tests/quillet_core_tests[1]_include.cmake")
