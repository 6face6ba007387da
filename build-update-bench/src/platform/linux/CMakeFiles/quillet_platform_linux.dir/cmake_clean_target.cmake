file(REMOVE_RECURSE
  "libquillet_platform_linux.a"
)
