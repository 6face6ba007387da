#pragma once
// A random identifier of this installation, made on first need and sent with the usage ping.
#include <string>

namespace quillet::core {

inline constexpr const char* kInstallIdFileName = "install-id";

// A random version-4 UUID: 36 characters, lower-case hexadecimal in groups of 8-4-4-4-12.
std::string new_uuid_v4();

// The trimmed text of "<folder>/install-id" when it holds anything but white space;
// otherwise a new UUID, written there (folder created as needed) when possible.
// Never fails: when nothing can be written, every call gives a different id.
std::string get_install_id(const std::string& install_id_dir);

}  // namespace quillet::core
