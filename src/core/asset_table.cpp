/*
 * Turns a request path into an embedded file's bytes. serve() first cleans the path, then looks up
 * a few candidate names in the table and decompresses the first match. A refused path, an unknown
 * name or a damaged entry leads to the start page. The table is only viewed through a span, so the
 * entries must outlive it.
 */
#include "asset_table.h"

#include <brotli/decode.h>

#include <cstdint>
#include <string_view>

#include "content_policy.h"

namespace quillet::core {
namespace {

constexpr std::string_view kStartPage = "/index.html";

int hex_value(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Percent-decoded path without query and fragment, always starting with "/";
// nullopt for broken escapes, NUL bytes and ".." segments, which never name an asset.
std::optional<std::string> clean_request_path(const std::string& request_path) {
    std::string_view raw(request_path);
    // Cut before decoding, so an escaped "%3F" stays part of the name and does not start a query.
    raw = raw.substr(0, raw.find_first_of("?#"));
    std::string path;
    path.reserve(raw.size() + 1);
    if (!raw.starts_with('/')) path += '/';
    for (std::size_t i = 0; i < raw.size(); ++i) {
        if (raw[i] != '%') {
            path += raw[i];
            continue;
        }
        // Both hex digits must exist: "/a%4" has size 4 and the "%" at index 2, so 2 + 2 >= 4
        // refuses it.
        if (i + 2 >= raw.size()) return std::nullopt;
        const int high = hex_value(raw[i + 1]);
        const int low = hex_value(raw[i + 2]);
        if (high < 0 || low < 0) return std::nullopt;
        // For example "%2e" gives 2 * 16 + 14 = 46, a dot.
        path += static_cast<char>(high * 16 + low);
        i += 2;
    }
    if (path.find('\0') != std::string::npos) return std::nullopt;
    // Checked on the decoded path, so "%2e%2e" is caught as well. Only a whole segment counts:
    // "/a..b" passes.
    std::size_t start = 0;
    while (start < path.size()) {
        std::size_t end = path.find('/', start);
        if (end == std::string::npos) end = path.size();
        if (std::string_view(path).substr(start, end - start) == "..") return std::nullopt;
        start = end + 1;
    }
    return path;
}

std::optional<std::string> decompress(const EmbeddedAsset& asset) {
    std::string body(asset.original_size, '\0');
    std::size_t decoded_size = body.size();
    const BrotliDecoderResult result =
        BrotliDecoderDecompress(asset.compressed_size, asset.compressed, &decoded_size,
                                reinterpret_cast<std::uint8_t*>(body.data()));
    // decoded_size goes in as the buffer's capacity and comes back as the bytes written, so a
    // stream shorter than original_size is refused too, not padded with NULs.
    if (result != BROTLI_DECODER_RESULT_SUCCESS || decoded_size != asset.original_size) return std::nullopt;
    return body;
}

}  // namespace

bool ServedAsset::is_html() const {
    return std::string_view(mime_type).starts_with("text/html");
}

AssetTable::AssetTable(std::span<const EmbeddedAsset> assets) : assets_(assets) {}

std::optional<ServedAsset> AssetTable::serve(const std::string& request_path) const {
    auto find = [this](std::string_view path) -> const EmbeddedAsset* {
        for (const auto& asset : assets_) {
            // Entries with a null path are skipped, because comparing with a null C string is
            // undefined.
            if (asset.path != nullptr && path == asset.path) return &asset;
        }
        return nullptr;
    };
    auto expand = [](const EmbeddedAsset& asset) -> std::optional<ServedAsset> {
        auto body = decompress(asset);
        if (!body) return std::nullopt;
        return ServedAsset{asset.path, mime_type_for_path(asset.path), std::move(*body)};
    };

    if (const auto path = clean_request_path(request_path)) {
        std::string folder = *path;
        while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
        // "/docs/" tries "/docs/", "/docs/.html" and "/docs/index.html". For the root, folder
        // becomes empty so that the last name is "/index.html", not "//index.html".
        const std::string candidates[] = {*path, *path + ".html", (folder == "/" ? "" : folder) + "/index.html"};
        for (const auto& candidate : candidates) {
            if (const EmbeddedAsset* asset = find(candidate)) {
                // A damaged entry is never half-served: the start page answers instead.
                if (auto served = expand(*asset)) return served;
                break;
            }
        }
    }
    // The result carries the start page's own path, so a caller can tell that a fallback answered.
    if (const EmbeddedAsset* start = find(kStartPage)) return expand(*start);
    return std::nullopt;
}

}  // namespace quillet::core
