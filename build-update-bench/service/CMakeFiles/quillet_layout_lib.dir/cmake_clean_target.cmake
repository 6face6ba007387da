file(REMOVE_RECURSE
  "libquillet_layout_lib.a"
)
