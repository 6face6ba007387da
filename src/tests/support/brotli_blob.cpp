/*
 * Compresses test content with brotli and builds asset tables whose entries point into strings
 * owned by the builder. The builder must therefore outlive the table, and the table should be
 * taken after the last add, since growing the vector can move its entries.
 */
#include "support/brotli_blob.h"

#include <brotli/encode.h>

#include <cstdint>
#include <stdexcept>

namespace quillet::testing {

std::string brotli_compress(const std::string& bytes) {
    std::string out(BrotliEncoderMaxCompressedSize(bytes.size()) + 16, '\0');
    // Goes in as the room available and comes back as the bytes written, to which the buffer is
    // then cut.
    std::size_t out_size = out.size();
    if (!BrotliEncoderCompress(BROTLI_DEFAULT_QUALITY, BROTLI_DEFAULT_WINDOW, BROTLI_MODE_GENERIC, bytes.size(),
                               reinterpret_cast<const std::uint8_t*>(bytes.data()), &out_size,
                               reinterpret_cast<std::uint8_t*>(out.data()))) {
        throw std::runtime_error("brotli compression failed");
    }
    out.resize(out_size);
    return out;
}

AssetTableBuilder& AssetTableBuilder::add(const std::string& path, const std::string& content) {
    return add_raw(path, brotli_compress(content), content.size());
}

// Stores the size unchecked, which lets a test record one that disagrees with the stream.
AssetTableBuilder& AssetTableBuilder::add_raw(const std::string& path, std::string compressed,
                                              std::size_t original_size) {
    // deques keep earlier strings in place, so the table's pointers stay valid.
    const std::string& stored_path = paths_.emplace_back(path);
    // Short strings may keep their characters inside the string object, so the pointers are taken
    // from the stored copy, after the move.
    const std::string& blob = blobs_.emplace_back(std::move(compressed));
    assets_.push_back({stored_path.c_str(), reinterpret_cast<const unsigned char*>(blob.data()), blob.size(),
                       original_size});
    return *this;
}

}  // namespace quillet::testing
