# Empty custom commands generated dependencies file for quillet_build_stamp.
# This may be replaced when dependencies are built.
