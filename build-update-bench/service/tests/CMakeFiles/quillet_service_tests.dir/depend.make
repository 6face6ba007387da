# Empty dependencies file for quillet_service_tests.
# This may be replaced when dependencies are built.
