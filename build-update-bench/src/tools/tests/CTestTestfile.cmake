# CMake generated Testfile for 
# Source directory: /work/integ/src/tools/tests
# Build directory: /work/integ/build-update-bench/src/tools/tests
# 
# This file includes the relevant testing commands required for 
# testing this directory and lists subdirectories to be tested as well.
include("/work/integ/build-update-bench/src/tools/tests/quillet_tools_tests[1]_include.cmake")
