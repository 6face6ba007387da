#pragma once
// The interface's files, stored Brotli-compressed in the executable and expanded on request.
#include <cstddef>
#include <optional>
#include <span>
#include <string>

namespace quillet::core {

struct EmbeddedAsset {
    const char* path;                  // "/index.html", "/assets/index-ab12.js", ...
    const unsigned char* compressed;   // Brotli stream
    std::size_t compressed_size;
    std::size_t original_size;
};

struct ServedAsset {
    std::string path;          // the embedded path actually served (after fallbacks)
    std::string mime_type;     // by extension
    std::string body;          // decompressed bytes
    bool is_html() const;
};

class AssetTable {
public:
    explicit AssetTable(std::span<const EmbeddedAsset> assets);
    // Strips query and fragment, then tries path, path + ".html", path + "/index.html",
    // and finally "/index.html". nullopt only when even the start page is missing or corrupt.
    std::optional<ServedAsset> serve(const std::string& request_path) const;
    std::size_t size() const { return assets_.size(); }

private:
    std::span<const EmbeddedAsset> assets_;
};

// Provided by the generated embedding unit of the executable.
std::span<const EmbeddedAsset> embedded_assets();

}  // namespace quillet::core
