/*
 * Builds a tar stream in memory from 512-byte headers and zero-padded data, in the order given,
 * and gzips bytes to disk as a separate step. Names and link targets go in without any path
 * checks.
 */
#include "tar_gz_writer.h"

#include <zlib.h>

#include <cstdio>
#include <cstring>
#include <stdexcept>

namespace quillet::testing {
namespace {

// `width - 1` octal digits and a NUL; the value must fit.
void put_octal(char* at, std::size_t width, unsigned long long value) {
    // Digits fill from the right, three bits at a time: width 8 with 0644 gives "0000644" and a
    // NUL.
    for (std::size_t i = width - 1; i-- > 0; value >>= 3) at[i] = static_cast<char>('0' + (value & 7));
    at[width - 1] = '\0';
}

std::string header(const std::string& name, char type, std::size_t size, unsigned mode, const std::string& link) {
    std::string block(512, '\0');
    // A name of exactly 100 bytes fills the field without a NUL, which tar allows.
    std::memcpy(block.data(), name.data(), std::min<std::size_t>(name.size(), 100));
    put_octal(block.data() + 100, 8, mode);
    put_octal(block.data() + 108, 8, 0);
    put_octal(block.data() + 116, 8, 0);
    put_octal(block.data() + 124, 12, size);
    put_octal(block.data() + 136, 12, 0);
    block[156] = type;
    std::memcpy(block.data() + 157, link.data(), std::min<std::size_t>(link.size(), 100));
    std::memcpy(block.data() + 257, "ustar  ", 8);  // the GNU form
    // The checksum counts its own field as spaces, so this must follow the other fields and
    // precede the sum.
    std::memset(block.data() + 148, ' ', 8);
    unsigned sum = 0;
    for (unsigned char c : block) sum += c;
    // Six digits and a NUL leave the eighth byte a space. The largest possible sum, 512 * 255,
    // still fits in six octal digits.
    put_octal(block.data() + 148, 7, sum);
    return block;
}

void append_data(std::string& out, const std::string& data) {
    out += data;
    // The outer modulo keeps full blocks from gaining padding: 700 bytes get 324 zeros, 512 get
    // none.
    out.append((512 - data.size() % 512) % 512, '\0');
}

}  // namespace

std::string tar_bytes(const std::vector<TarEntry>& entries) {
    std::string out;
    for (const auto& entry : entries) {
        if (entry.name.size() > 100) {
            // The extra byte is the NUL appended to the name below.
            out += header("././@LongLink", 'L', entry.name.size() + 1, 0644, {});
            append_data(out, entry.name + '\0');
        }
        switch (entry.type) {
            case TarEntry::Type::File:
                out += header(entry.name, '0', entry.content.size(), entry.mode, {});
                append_data(out, entry.content);
                break;
            case TarEntry::Type::Folder: out += header(entry.name, '5', 0, entry.mode, {}); break;
            case TarEntry::Type::Symlink: out += header(entry.name, '2', 0, entry.mode, entry.link); break;
            case TarEntry::Type::Hardlink: out += header(entry.name, '1', 0, entry.mode, entry.link); break;
        }
    }
    out.append(1024, '\0');
    return out;
}

void write_gzip(const std::string& path, const std::string& bytes) {
    gzFile file = gzopen(path.c_str(), "wb");
    if (file == nullptr) throw std::runtime_error("cannot write " + path);
    // gzwrite returns 0 both on error and for zero bytes, so empty input skips it.
    const bool ok = bytes.empty() || gzwrite(file, bytes.data(), static_cast<unsigned>(bytes.size())) > 0;
    // gzclose comes first so that the file is closed even after a failed write.
    if (gzclose(file) != Z_OK || !ok) throw std::runtime_error("cannot write " + path);
}

}  // namespace quillet::testing
