# Empty dependencies file for quillet_platform_linux.
# This may be replaced when dependencies are built.
