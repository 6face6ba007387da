# Empty dependencies file for quillet_secret_vault.
# This may be replaced when dependencies are built.
