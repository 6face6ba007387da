/*
 * Takes the pieces of an HTTP-like request apart and fills a core::IpcRequest from them. The
 * command comes from the last part of the path, and the media type decides where the arguments are
 * read. For a raw body they come from the query through query_parameter(), which relies on
 * percent_decode(); otherwise the body itself is the arguments. The JSON is passed on as text and
 * is not parsed here.
 */
#include "ipc_request_builder.h"

#include <algorithm>
#include <cctype>

#include "bridge_errors.h"
#include "product_info.h"

namespace quillet::platform {
namespace {

// Gives 0 to 15 for a hex digit in either case and -1 for any other character.
int hex_value(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Each %XX becomes one byte: "%2F" has high 2 and low 15, so 2 * 16 + 15 = 47, which is '/'. One
// bad escape rejects the whole text.
std::optional<std::string> percent_decode(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            out += text[i];
            continue;
        }
        // Both digits must lie inside the text: "%4" has size 2, and 0 + 2 >= 2 stops before
        // reading past the end.
        if (i + 2 >= text.size()) return std::nullopt;
        const int high = hex_value(text[i + 1]);
        const int low = hex_value(text[i + 2]);
        if (high < 0 || low < 0) return std::nullopt;
        out += static_cast<char>(high * 16 + low);
        i += 2;
    }
    return out;
}

// "application/octet-stream; foo=bar" -> "application/octet-stream", lower-cased.
std::string media_type(std::string_view content_type) {
    // Without a ';' find gives npos, and substr then keeps the whole text.
    std::string_view type = content_type.substr(0, content_type.find(';'));
    while (!type.empty() && std::isspace(static_cast<unsigned char>(type.front()))) type.remove_prefix(1);
    while (!type.empty() && std::isspace(static_cast<unsigned char>(type.back()))) type.remove_suffix(1);
    std::string lowered(type);
    std::transform(lowered.begin(), lowered.end(), lowered.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lowered;
}

}  // namespace

std::optional<std::string> ipc_command_from_path(std::string_view path) {
    const std::string_view prefix = product::kIpcPathPrefix;
    if (path.substr(0, prefix.size()) != prefix) return std::nullopt;
    std::string_view name = path.substr(prefix.size());
    // The command is a single path segment, so a further '/' is refused as well as an empty name.
    if (name.empty() || name.find('/') != std::string_view::npos) return std::nullopt;
    return std::string(name);
}

core::Result<std::optional<std::string>> query_parameter(std::string_view uri, std::string_view name) {
    const std::size_t question = uri.find('?');
    if (question == std::string_view::npos) return std::optional<std::string>();
    std::string_view query = uri.substr(question + 1);
    // A fragment is not part of the query, so it is cut off before the pairs are split.
    query = query.substr(0, query.find('#'));
    while (!query.empty()) {
        const std::size_t amp = query.find('&');
        const std::string_view pair = query.substr(0, amp);
        const std::size_t equals = pair.find('=');
        // Names are compared undecoded, and the first match wins when a name is repeated.
        if (pair.substr(0, equals) == name) {
            // A bare name without '=' counts as present with an empty value, unlike an absent one.
            if (equals == std::string_view::npos) return std::optional<std::string>(std::string());
            auto value = percent_decode(pair.substr(equals + 1));
            if (!value) return core::Error{"malformed percent-encoding"};
            return value;
        }
        if (amp == std::string_view::npos) break;
        query.remove_prefix(amp + 1);
    }
    return std::optional<std::string>();
}

core::Result<core::IpcRequest> build_ipc_request(const std::string& command, std::string_view uri,
                                                 std::string_view content_type, std::string body) {
    core::IpcRequest request;
    request.command = command;
    if (media_type(content_type) == "application/octet-stream") {
        request.has_raw_body = true;
        request.raw_body = std::move(body);
        auto args = query_parameter(uri, "args");
        if (!args) return core::Error{invalid_argument_text(command, "args")};
        const std::optional<std::string>& text = args.value();
        // An absent or empty args parameter becomes an empty object, so a command without
        // arguments still gets parseable JSON.
        request.args_json = text && !text->empty() ? *text : "{}";
        return request;
    }
    request.args_json = body.empty() ? "{}" : std::move(body);
    return request;
}

}  // namespace quillet::platform
