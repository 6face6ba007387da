#pragma once
// The little HTTP the sign-in loopback needs: the start of a request (request line and
// headers), as a browser sends it.
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quillet::core {

struct LoopbackRequest {
    std::string method;
    std::string path;  // the target without its query or fragment
    std::vector<std::pair<std::string, std::string>> headers;  // in order, values trimmed
    // The first header with exactly this name (names compare case-sensitively, as the
    // browser's reporting script sends them).
    std::optional<std::string> header(std::string_view name) const;
};

// At most this many headers are looked at; later ones are ignored.
inline constexpr std::size_t kLoopbackHeaderLimit = 32;

// Whether `bytes` hold the blank line that ends a request's headers.
bool has_end_of_headers(std::string_view bytes);

// Parses the request line and headers up to the blank line. nullopt when the blank line is
// missing or a line is malformed.
std::optional<LoopbackRequest> parse_loopback_request(std::string_view bytes);

}  // namespace quillet::core
