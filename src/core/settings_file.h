#pragma once
// client.json: one JSON object owned by the interface. The host stores and returns its
// text and never parses it.
#include <optional>
#include <string>
#include <string_view>

#include "result.h"

namespace quillet::core {

inline constexpr const char* kSettingsFileName = "client.json";
inline constexpr const char* kSettingsSaveError = "Could not save settings.";

// The file's text exactly as stored, or "{}" when the folder is unknown or the file is
// missing, unreadable or not UTF-8.
std::string load_settings_text(const std::optional<std::string>& settings_dir);

// Creates the folder with its parents (a failure there only shows up in the write), then
// replaces the file's whole content with `text` through a safe write.
Status save_settings_text(const std::optional<std::string>& settings_dir, std::string_view text);

}  // namespace quillet::core
