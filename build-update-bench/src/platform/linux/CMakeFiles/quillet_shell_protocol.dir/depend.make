# Empty dependencies file for quillet_shell_protocol.
# This may be replaced when dependencies are built.
