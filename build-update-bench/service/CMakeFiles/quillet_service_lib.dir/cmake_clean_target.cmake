file(REMOVE_RECURSE
  "libquillet_service_lib.a"
)
