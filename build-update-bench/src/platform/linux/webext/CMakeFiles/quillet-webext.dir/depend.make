# Empty dependencies file for quillet-webext.
# This may be replaced when dependencies are built.
