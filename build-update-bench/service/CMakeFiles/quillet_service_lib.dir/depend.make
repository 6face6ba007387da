# Empty dependencies file for quillet_service_lib.
# This may be replaced when dependencies are built.
