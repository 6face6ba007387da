# Empty custom commands generated dependencies file for quillet_embedded_assets.
# This may be replaced when dependencies are built.
