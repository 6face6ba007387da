/*
 * Finds the extension's folder from the path of the binary, returning the first candidate that
 * holds the file.
 */
#include "web_extension_location.h"

#include <filesystem>
#include <system_error>

namespace quillet::platform {

std::optional<std::string> web_extension_folder_for(const std::string& executable) {
    namespace fs = std::filesystem;
    // For /usr/bin/app the candidates are /usr/bin/webext and then /usr/lib/quillet-pdf/webext.
    const fs::path binary_folder = fs::path(executable).parent_path();
    const fs::path candidates[] = {
        binary_folder / "webext",
        binary_folder.parent_path() / "lib" / "quillet-pdf" / "webext",
    };
    for (const fs::path& folder : candidates) {
        std::error_code error;
        // The error_code overload makes an unreadable or missing folder count as no match instead
        // of throwing.
        if (fs::is_regular_file(folder / kWebExtensionFile, error)) return folder.lexically_normal().string();
    }
    return std::nullopt;
}

std::optional<std::string> web_extension_folder() {
    std::error_code error;
    const auto executable = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) return std::nullopt;
    return web_extension_folder_for(executable.string());
}

}  // namespace quillet::platform
