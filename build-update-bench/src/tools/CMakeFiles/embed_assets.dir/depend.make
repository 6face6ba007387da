# Empty dependencies file for embed_assets.
# This may be replaced when dependencies are built.
