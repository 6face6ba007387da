#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace quillet::core {

// Only web links may be handed to the system's browser: the text must start with
// "https://" or "http://", compared case-sensitively. Nothing else about it is judged.
bool is_openable_web_url(std::string_view url);

// "scheme://host[:port]" of an absolute URL (userinfo, path, query and fragment dropped);
// nullopt when the text has no scheme or no host.
std::optional<std::string> origin_of(std::string_view url);

}  // namespace quillet::core
