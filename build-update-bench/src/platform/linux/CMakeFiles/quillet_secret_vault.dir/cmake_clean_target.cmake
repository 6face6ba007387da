file(REMOVE_RECURSE
  "libquillet_secret_vault.a"
)
