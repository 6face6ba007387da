# Empty compiler generated dependencies file for quillet_layout_lib.
# This may be replaced when dependencies are built.
