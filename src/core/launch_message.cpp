#include <nlohmann/json.hpp>

#include "json_text.h"
#include "single_instance.h"

namespace quillet::core {

std::string LaunchMessage::to_json() const {
    return to_json_text(nlohmann::json{{"argv", argv}, {"cwd", cwd}});
}

std::optional<LaunchMessage> LaunchMessage::from_json(const std::string& text) {
    const auto parsed = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (!parsed.is_object()) return std::nullopt;
    const auto argv = parsed.find("argv");
    const auto cwd = parsed.find("cwd");
    if (argv == parsed.end() || !argv->is_array() || cwd == parsed.end() || !cwd->is_string()) {
        return std::nullopt;
    }
    LaunchMessage message;
    for (const auto& argument : *argv) {
        if (!argument.is_string()) return std::nullopt;
        message.argv.push_back(argument.get<std::string>());
    }
    message.cwd = cwd->get<std::string>();
    return message;
}

}  // namespace quillet::core
