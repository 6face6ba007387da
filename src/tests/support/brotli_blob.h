#pragma once
// Builds embedded-asset tables in tests the way the build embeds the interface.
#include <deque>
#include <string>
#include <vector>

#include "asset_table.h"

namespace quillet::testing {

std::string brotli_compress(const std::string& bytes);

// Owns the compressed blobs and the table that points into them.
class AssetTableBuilder {
public:
    AssetTableBuilder& add(const std::string& path, const std::string& content);
    // An entry whose compressed stream or recorded size does not match its content.
    AssetTableBuilder& add_raw(const std::string& path, std::string compressed, std::size_t original_size);
    std::span<const core::EmbeddedAsset> table() const { return assets_; }

private:
    std::deque<std::string> paths_;
    std::deque<std::string> blobs_;
    std::vector<core::EmbeddedAsset> assets_;
};

}  // namespace quillet::testing
