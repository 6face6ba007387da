# Empty dependencies file for quillet_asset_embedder.
# This may be replaced when dependencies are built.
