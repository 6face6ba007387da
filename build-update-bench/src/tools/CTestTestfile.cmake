# CMake generated Testfile for 
# Source directory: /work/integ/src/tools
# Build directory: /work/integ/build-update-bench/src/tools
# 
# This file includes the relevant testing commands required for 
# testing this directory and lists subdirectories to be tested as well.
subdirs("tests")
