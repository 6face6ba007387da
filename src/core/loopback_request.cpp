/*
 * Parses the start of an HTTP/1.x request from a byte buffer. has_end_of_headers tells whether the
 * buffer reaches the blank line, and parse_loopback_request then cuts out the request line and the
 * headers, copying them into a LoopbackRequest that no longer depends on the buffer. Parsing is
 * strict: one malformed line rejects the whole request. Bytes after the blank line are not looked
 * at.
 */
#include "loopback_request.h"

namespace quillet::core {
namespace {

constexpr std::string_view kEndOfHeaders = "\r\n\r\n";

bool is_token_char(char c) {
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return true;
    return std::string_view("!#$%&'*+-.^_`|~").find(c) != std::string_view::npos;
}

// Blanks are not token characters, so a header with a space before its colon and a continuation
// line that starts with a blank both fail here, as does an empty name.
bool is_token(std::string_view text) {
    if (text.empty()) return false;
    for (char c : text)
        if (!is_token_char(c)) return false;
    return true;
}

std::string_view trim_blanks(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

}  // namespace

std::optional<std::string> LoopbackRequest::header(std::string_view name) const {
    for (const auto& [key, value] : headers)
        if (key == name) return value;
    return std::nullopt;
}

bool has_end_of_headers(std::string_view bytes) { return bytes.find(kEndOfHeaders) != std::string_view::npos; }

std::optional<LoopbackRequest> parse_loopback_request(std::string_view bytes) {
    const auto end = bytes.find(kEndOfHeaders);
    if (end == std::string_view::npos) return std::nullopt;
    // Keeping the last line's CR LF means each search for a line end below succeeds, so `next + 2`
    // never runs past the end. A request without headers leaves `head` empty after the request
    // line.
    std::string_view head = bytes.substr(0, end + 2);  // every line ends with CR LF

    const auto line_end = head.find("\r\n");
    const std::string_view line = head.substr(0, line_end);
    head.remove_prefix(line_end + 2);

    const auto first_space = line.find(' ');
    const auto last_space = line.rfind(' ');
    // Equal positions mean a single space, so a part is missing. Further spaces end up inside
    // `target` and are refused below.
    if (first_space == std::string_view::npos || first_space == last_space) return std::nullopt;
    const std::string_view method = line.substr(0, first_space);
    const std::string_view target = line.substr(first_space + 1, last_space - first_space - 1);
    const std::string_view version = line.substr(last_space + 1);
    if (!is_token(method) || target.empty() || target.find(' ') != std::string_view::npos) return std::nullopt;
    if (!version.starts_with("HTTP/1.")) return std::nullopt;

    LoopbackRequest request;
    request.method = std::string(method);
    // "/cb?code=1" gives "/cb"; without a query or fragment the search returns npos and the whole
    // target is kept.
    request.path = std::string(target.substr(0, target.find_first_of("?#")));

    while (!head.empty()) {
        const auto next = head.find("\r\n");
        const std::string_view header_line = head.substr(0, next);
        head.remove_prefix(next + 2);
        const auto colon = header_line.find(':');
        if (colon == std::string_view::npos || !is_token(header_line.substr(0, colon))) return std::nullopt;
        // Lines past the limit are still checked for syntax; they are just not stored.
        if (request.headers.size() < kLoopbackHeaderLimit) {
            request.headers.emplace_back(std::string(header_line.substr(0, colon)),
                                         std::string(trim_blanks(header_line.substr(colon + 1))));
        }
    }
    return request;
}

}  // namespace quillet::core
