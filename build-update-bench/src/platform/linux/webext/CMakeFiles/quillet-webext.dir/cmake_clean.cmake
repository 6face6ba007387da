file(REMOVE_RECURSE
  "../../../../webext/quillet-webext.pdb"
  "../../../../webext/quillet-webext.so"
  "CMakeFiles/quillet-webext.dir/__/protocol/origin_rules.cpp.o"
  "CMakeFiles/quillet-webext.dir/__/protocol/origin_rules.cpp.o.d"
  "CMakeFiles/quillet-webext.dir/channel_script.cpp.o"
  "CMakeFiles/quillet-webext.dir/channel_script.cpp.o.d"
  "CMakeFiles/quillet-webext.dir/descriptor_io.cpp.o"
  "CMakeFiles/quillet-webext.dir/descriptor_io.cpp.o.d"
  "CMakeFiles/quillet-webext.dir/extension_entry.cpp.o"
  "CMakeFiles/quillet-webext.dir/extension_entry.cpp.o.d"
  "CMakeFiles/quillet-webext.dir/file_channel.cpp.o"
  "CMakeFiles/quillet-webext.dir/file_channel.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/quillet-webext.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
