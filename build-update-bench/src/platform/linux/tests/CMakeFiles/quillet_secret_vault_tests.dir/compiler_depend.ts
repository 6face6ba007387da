# CMAKE generated file: DO NOT EDIT!
# Timestamp file for compiler generated dependencies management for quillet_secret_vault_tests.
