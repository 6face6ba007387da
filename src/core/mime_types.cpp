/*
 * Chooses the Content-Type for a served file from its extension alone, without opening the file.
 * The extension is cut from the last path component, lowered and looked up in a fixed table by
 * linear search. Whatever the table lacks falls back to application/octet-stream.
 */
#include <algorithm>
#include <string_view>
#include <utility>

#include "content_policy.h"

namespace quillet::core {
namespace {

// Served files only; WebKit needs exact types for module scripts, workers and
// streaming WebAssembly compilation.
constexpr std::pair<std::string_view, std::string_view> kTypes[] = {
    {"html", "text/html; charset=utf-8"},
    {"htm", "text/html; charset=utf-8"},
    {"js", "text/javascript"},
    {"mjs", "text/javascript"},
    {"css", "text/css"},
    {"wasm", "application/wasm"},
    {"png", "image/png"},
    {"jpg", "image/jpeg"},
    {"jpeg", "image/jpeg"},
    {"gif", "image/gif"},
    {"webp", "image/webp"},
    {"svg", "image/svg+xml"},
    {"ico", "image/x-icon"},
    {"json", "application/json"},
    {"map", "application/json"},
    {"txt", "text/plain; charset=utf-8"},
    {"woff", "font/woff"},
    {"woff2", "font/woff2"},
    {"ttf", "font/ttf"},
    {"otf", "font/otf"},
    {"icc", "application/vnd.iccprofile"},
    {"bcmap", "application/octet-stream"},
    {"pfb", "application/octet-stream"},
    {"pdf", "application/pdf"},
};

}  // namespace

std::string mime_type_for_path(const std::string& path) {
    const std::string_view view(path);
    const auto slash = view.rfind('/');
    // Dropping the directories first keeps a dot in a folder name from counting: "v1.2/readme" has
    // no extension. Only the last dot matters, so "a.min.js" gives "js".
    const std::string_view name = slash == std::string_view::npos ? view : view.substr(slash + 1);
    const auto dot = name.rfind('.');
    if (dot != std::string_view::npos) {
        std::string extension(name.substr(dot + 1));
        // Only A to Z are lowered, by hand, so the result does not depend on the process locale.
        // The table's keys must therefore be lower case.
        std::transform(extension.begin(), extension.end(), extension.begin(),
                       [](unsigned char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c); });
        for (const auto& [known, type] : kTypes) {
            if (extension == known) return std::string(type);
        }
    }
    return "application/octet-stream";
}

}  // namespace quillet::core
