# Empty compiler generated dependencies file for quillet_core_tests.
# This may be replaced when dependencies are built.
