#include <nlohmann/json.hpp>

#include "json_text.h"
#include "path_text.h"
#include "single_instance.h"

namespace quillet::core {
namespace {

// Arguments and folders are bytes; they travel in the path text form so that names that
// are not UTF-8 arrive exactly as they were typed.
std::optional<std::string> bytes_of(const nlohmann::json& value) {
    if (!value.is_string()) return std::nullopt;
    return path_from_text(value.get<std::string>());
}

}  // namespace

std::string LaunchMessage::to_json() const {
    nlohmann::json arguments = nlohmann::json::array();
    for (const auto& argument : argv) arguments.push_back(path_to_text(argument));
    return to_json_text(nlohmann::json{{"argv", std::move(arguments)}, {"cwd", path_to_text(cwd)}});
}

std::optional<LaunchMessage> LaunchMessage::from_json(const std::string& text) {
    const auto parsed = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (!parsed.is_object()) return std::nullopt;
    const auto argv = parsed.find("argv");
    const auto cwd = parsed.find("cwd");
    if (argv == parsed.end() || !argv->is_array() || cwd == parsed.end()) return std::nullopt;
    LaunchMessage message;
    for (const auto& argument : *argv) {
        auto bytes = bytes_of(argument);
        if (!bytes) return std::nullopt;
        message.argv.push_back(std::move(*bytes));
    }
    auto folder = bytes_of(*cwd);
    if (!folder) return std::nullopt;
    message.cwd = std::move(*folder);
    return message;
}

}  // namespace quillet::core
