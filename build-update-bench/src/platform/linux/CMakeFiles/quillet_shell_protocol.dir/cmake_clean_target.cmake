file(REMOVE_RECURSE
  "libquillet_shell_protocol.a"
)
