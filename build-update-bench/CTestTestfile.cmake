# CMake generated Testfile for 
# Source directory: /work/integ
# Build directory: /work/integ/build-update-bench
# 
# This file includes the relevant testing commands required for 
# testing this directory and lists subdirectories to be tested as well.
add_test([=[release_manifest]=] "bash" "/work/integ/tests/release/manifest_test.sh")
set_tests_properties([=[release_manifest]=] PROPERTIES  _BACKTRACE_TRIPLES "/work/integ/CMakeLists.txt;30;add_test;/work/integ/CMakeLists.txt;0;")
subdirs("src")
subdirs("src/tests")
subdirs("service")
