# Empty dependencies file for quillet-service.
# This may be replaced when dependencies are built.
