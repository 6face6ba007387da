# CMake generated Testfile for 
# Source directory: /work/integ/src
# Build directory: /work/integ/build-update-bench/src
# 
# This file includes the relevant testing commands required for 
# testing this directory and lists subdirectories to be tested as well.
subdirs("core")
subdirs("tools")
subdirs("platform/linux")
