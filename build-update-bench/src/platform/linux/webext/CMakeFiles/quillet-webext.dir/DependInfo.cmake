
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/work/integ/src/platform/linux/protocol/origin_rules.cpp" "src/platform/linux/webext/CMakeFiles/quillet-webext.dir/__/protocol/origin_rules.cpp.o" "gcc" "src/platform/linux/webext/CMakeFiles/quillet-webext.dir/__/protocol/origin_rules.cpp.o.d"
  "/work/integ/src/platform/linux/webext/channel_script.cpp" "src/platform/linux/webext/CMakeFiles/quillet-webext.dir/channel_script.cpp.o" "gcc" "src/platform/linux/webext/CMakeFiles/quillet-webext.dir/channel_script.cpp.o.d"
  "/work/integ/src/platform/linux/webext/descriptor_io.cpp" "src/platform/linux/webext/CMakeFiles/quillet-webext.dir/descriptor_io.cpp.o" "gcc" "src/platform/linux/webext/CMakeFiles/quillet-webext.dir/descriptor_io.cpp.o.d"
  "/work/integ/src/platform/linux/webext/extension_entry.cpp" "src/platform/linux/webext/CMakeFiles/quillet-webext.dir/extension_entry.cpp.o" "gcc" "src/platform/linux/webext/CMakeFiles/quillet-webext.dir/extension_entry.cpp.o.d"
  "/work/integ/src/platform/linux/webext/file_channel.cpp" "src/platform/linux/webext/CMakeFiles/quillet-webext.dir/file_channel.cpp.o" "gcc" "src/platform/linux/webext/CMakeFiles/quillet-webext.dir/file_channel.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
