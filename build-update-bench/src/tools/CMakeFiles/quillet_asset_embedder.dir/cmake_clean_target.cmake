file(REMOVE_RECURSE
  "libquillet_asset_embedder.a"
)
