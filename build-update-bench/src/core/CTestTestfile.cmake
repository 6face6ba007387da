# CMake generated Testfile for 
# Source directory: /work/integ/src/core
# Build directory: /work/integ/build-update-bench/src/core
# 
# This file includes the relevant testing commands required for 
# testing this directory and lists subdirectories to be tested as well.
