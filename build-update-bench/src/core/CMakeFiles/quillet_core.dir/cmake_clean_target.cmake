file(REMOVE_RECURSE
  "libquillet_core.a"
)
