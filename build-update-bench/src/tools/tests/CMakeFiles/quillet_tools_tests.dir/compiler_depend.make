# Empty compiler generated dependencies file for quillet_tools_tests.
# This may be replaced when dependencies are built.
