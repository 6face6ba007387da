#pragma once
// Where the web-process extension lives: in a build, webext/ beside the binary; installed,
// lib/quillet-pdf/webext/ under the prefix that holds bin/. A folder counts only when the
// extension's file is in it.
#include <optional>
#include <string>

namespace quillet::platform {

inline constexpr const char* kWebExtensionFile = "quillet-webext.so";

std::optional<std::string> web_extension_folder_for(const std::string& executable);

// The same for the running binary (/proc/self/exe).
std::optional<std::string> web_extension_folder();

}  // namespace quillet::platform
