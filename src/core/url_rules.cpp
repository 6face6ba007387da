#include "url_rules.h"

namespace quillet::core {

bool is_openable_web_url(std::string_view url) {
    return url.starts_with("https://") || url.starts_with("http://");
}

std::optional<std::string> origin_of(std::string_view url) {
    const auto scheme_end = url.find("://");
    if (scheme_end == std::string_view::npos || scheme_end == 0) return std::nullopt;
    const std::string_view scheme = url.substr(0, scheme_end);
    std::string_view rest = url.substr(scheme_end + 3);
    rest = rest.substr(0, rest.find_first_of("/?#"));
    if (const auto at = rest.rfind('@'); at != std::string_view::npos) rest = rest.substr(at + 1);
    if (rest.empty()) return std::nullopt;
    return std::string(scheme) + "://" + std::string(rest);
}

}  // namespace quillet::core
