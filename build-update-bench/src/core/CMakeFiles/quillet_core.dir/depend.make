# Empty dependencies file for quillet_core.
# This may be replaced when dependencies are built.
