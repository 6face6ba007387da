# CMake generated Testfile for 
# Source directory: /work/integ/src/platform/linux/webext
# Build directory: /work/integ/build-update-bench/src/platform/linux/webext
# 
# This file includes the relevant testing commands required for 
# testing this directory and lists subdirectories to be tested as well.
