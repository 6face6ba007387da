# CMake generated Testfile for 
# Source directory: /work/integ/src/platform/linux
# Build directory: /work/integ/build-update-bench/src/platform/linux
# 
# This file includes the relevant testing commands required for 
# testing this directory and lists subdirectories to be tested as well.
subdirs("webext")
subdirs("tests")
