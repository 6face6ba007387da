/*
 * Loads and saves the settings text under one fixed file name, turning load failures into an empty
 * object and save failures into one fixed sentence.
 */
#include "settings_file.h"

#include "file_io.h"
#include "utf8.h"

namespace quillet::core {

std::string load_settings_text(const std::optional<std::string>& settings_dir) {
    if (!settings_dir || !is_usable_path(*settings_dir)) return "{}";
    auto text = read_whole_file(*settings_dir + "/" + kSettingsFileName);
    if (!text.ok() || !is_valid_utf8(text.value())) return "{}";
    // The move avoids copying the text out of the Result, which is about to be destroyed.
    return std::move(text.value());
}

Status save_settings_text(const std::optional<std::string>& settings_dir, std::string_view text) {
    if (!settings_dir || !is_usable_path(*settings_dir)) return Error{kSettingsSaveError};
    make_directories(*settings_dir);
    if (!write_file_atomically(*settings_dir + "/" + kSettingsFileName, text).ok()) {
        return Error{kSettingsSaveError};
    }
    return success();
}

}  // namespace quillet::core
