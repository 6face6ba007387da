# Empty dependencies file for quillet_secret_vault_tests.
# This may be replaced when dependencies are built.
