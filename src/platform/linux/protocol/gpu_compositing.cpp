/*
 * Picks the compositing mode, where an explicit "on" or "off" wins over what was found in the
 * device folder.
 */
#include "gpu_compositing.h"

#include <filesystem>
#include <system_error>

namespace quillet::platform {

Compositing choose_compositing(bool has_gpu, std::optional<std::string_view> override_value) {
    if (override_value == "on") return Compositing::WebKitDefault;
    if (override_value == "off") return Compositing::Cpu;
    return has_gpu ? Compositing::WebKitDefault : Compositing::Cpu;
}

// A folder that is missing or cannot be opened counts as no GPU; the error_code overload reports
// this without throwing.
bool has_gpu_render_node(const std::string& dri_folder) {
    std::error_code error;
    std::filesystem::directory_iterator entries(dri_folder, error);
    if (error) return false;
    for (const auto& entry : entries) {
        if (entry.path().filename().string().starts_with("renderD")) return true;
    }
    return false;
}

}  // namespace quillet::platform
