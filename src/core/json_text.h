#pragma once
// JSON text for replies. Paths and arguments may hold bytes that are not UTF-8 (Linux file
// names are bytes); those are replaced rather than allowed to throw mid-reply.
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace quillet::core {

inline std::string to_json_text(const nlohmann::json& value) {
    return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

inline std::string json_string_text(std::string_view text) {
    return to_json_text(nlohmann::json(std::string(text)));
}

}  // namespace quillet::core
