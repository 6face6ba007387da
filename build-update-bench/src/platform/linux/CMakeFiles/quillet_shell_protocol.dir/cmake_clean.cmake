file(REMOVE_RECURSE
  "CMakeFiles/quillet_shell_protocol.dir/protocol/drop_session.cpp.o"
  "CMakeFiles/quillet_shell_protocol.dir/protocol/drop_session.cpp.o.d"
  "CMakeFiles/quillet_shell_protocol.dir/protocol/handoff_request.cpp.o"
  "CMakeFiles/quillet_shell_protocol.dir/protocol/handoff_request.cpp.o.d"
  "CMakeFiles/quillet_shell_protocol.dir/protocol/host_pages.cpp.o"
  "CMakeFiles/quillet_shell_protocol.dir/protocol/host_pages.cpp.o.d"
  "CMakeFiles/quillet_shell_protocol.dir/protocol/host_script.cpp.o"
  "CMakeFiles/quillet_shell_protocol.dir/protocol/host_script.cpp.o.d"
  "CMakeFiles/quillet_shell_protocol.dir/protocol/ipc_request_builder.cpp.o"
  "CMakeFiles/quillet_shell_protocol.dir/protocol/ipc_request_builder.cpp.o.d"
  "CMakeFiles/quillet_shell_protocol.dir/protocol/origin_rules.cpp.o"
  "CMakeFiles/quillet_shell_protocol.dir/protocol/origin_rules.cpp.o.d"
  "CMakeFiles/quillet_shell_protocol.dir/protocol/reload_budget.cpp.o"
  "CMakeFiles/quillet_shell_protocol.dir/protocol/reload_budget.cpp.o.d"
  "CMakeFiles/quillet_shell_protocol.dir/protocol/shell_command.cpp.o"
  "CMakeFiles/quillet_shell_protocol.dir/protocol/shell_command.cpp.o.d"
  "CMakeFiles/quillet_shell_protocol.dir/protocol/web_extension_location.cpp.o"
  "CMakeFiles/quillet_shell_protocol.dir/protocol/web_extension_location.cpp.o.d"
  "libquillet_shell_protocol.a"
  "libquillet_shell_protocol.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/quillet_shell_protocol.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
