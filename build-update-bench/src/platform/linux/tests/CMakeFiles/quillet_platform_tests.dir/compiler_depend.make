# Empty compiler generated dependencies file for quillet_platform_tests.
# This may be replaced when dependencies are built.
