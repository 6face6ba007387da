#include "asset_embedder.h"

#include <brotli/encode.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <system_error>

namespace quillet::tools {
namespace fs = std::filesystem;
using core::Error;
using core::Result;

namespace {

constexpr const char* kBlobFolder = "assets";
constexpr const char* kBlobSuffix = ".br";
constexpr const char* kSourceNoteSuffix = ".source";  // "<size> <fingerprint>" of the blob's input

Result<std::string> read_whole(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return Error{"cannot read " + path.string()};
    std::string data{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad()) return Error{"cannot read " + path.string()};
    return data;
}

std::string hex64(std::uint64_t value) {
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(value));
    return text;
}

// Quoted for a GNU assembler string.
std::string assembler_string(const std::string& text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out + "\"";
}

// Quoted for a C++ narrow string literal; bytes outside printable ASCII become octal escapes
// so that the literal means exactly the bytes of the path.
std::string cpp_string(const std::string& text) {
    std::string out = "\"";
    for (unsigned char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c < 0x20 || c >= 0x7f) {
            char escape[5];
            std::snprintf(escape, sizeof escape, "\\%03o", c);
            out += escape;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out + "\"";
}

std::string symbol_for(std::size_t index) { return "quillet_embedded_asset_" + std::to_string(index); }

std::string source_note(std::size_t size, std::uint64_t print) {
    return std::to_string(size) + " " + hex64(print) + "\n";
}

// Reuses the previous run's blob when its recorded input matches; otherwise compresses.
Result<EmbeddedBlob> blob_for(const InterfaceFile& file, const fs::path& blob_root, bool& compressed_now) {
    auto data = read_whole(file.source);
    if (!data) return data.error();
    EmbeddedBlob blob;
    blob.url_path = file.url_path;
    blob.original_size = data.value().size();
    blob.blob_file = blob_root / (file.url_path.substr(1) + kBlobSuffix);
    const fs::path note_file = blob.blob_file.string() + kSourceNoteSuffix;
    const std::string note = source_note(data.value().size(), fingerprint(data.value()));

    std::error_code ec;
    fs::create_directories(blob.blob_file.parent_path(), ec);
    if (ec) return Error{"cannot create " + blob.blob_file.parent_path().string()};

    auto previous_note = read_whole(note_file);
    auto previous_blob = read_whole(blob.blob_file);
    if (previous_note && previous_blob && previous_note.value() == note) {
        compressed_now = false;
        blob.compressed_size = previous_blob.value().size();
        blob.compressed_fingerprint = fingerprint(previous_blob.value());
        return blob;
    }

    auto compressed = brotli_compress(data.value());
    if (!compressed) return Error{compressed.error().message + " (" + file.source.string() + ")"};
    compressed_now = true;
    blob.compressed_size = compressed.value().size();
    blob.compressed_fingerprint = fingerprint(compressed.value());
    auto wrote_blob = write_if_changed(blob.blob_file, compressed.value());
    if (!wrote_blob) return wrote_blob.error();
    auto wrote_note = write_if_changed(note_file, note);
    if (!wrote_note) return wrote_note.error();
    return blob;
}

// Blobs of files that left the interface (hashed names change with every edit) would
// otherwise pile up in the build folder.
void remove_stale_blobs(const fs::path& blob_root, const std::vector<EmbeddedBlob>& kept) {
    std::set<fs::path> keep;
    for (const auto& blob : kept) {
        keep.insert(blob.blob_file);
        keep.insert(blob.blob_file.string() + kSourceNoteSuffix);
    }
    std::error_code ec;
    std::vector<fs::path> stale;
    for (auto it = fs::recursive_directory_iterator(blob_root, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        if (it->is_regular_file(ec) && !keep.count(it->path())) stale.push_back(it->path());
    }
    for (const auto& path : stale) fs::remove(path, ec);
}

}  // namespace

std::uint64_t fingerprint(std::string_view data) {
    std::uint64_t hash = 0xcbf29ce484222325ull;
    for (unsigned char c : data) {
        hash ^= c;
        hash *= 0x100000001b3ull;
    }
    return hash;
}

Result<std::vector<InterfaceFile>> collect_interface_files(const fs::path& root) {
    std::error_code ec;
    if (!fs::is_directory(root, ec)) return Error{"interface folder not found: " + root.string()};
    std::vector<InterfaceFile> files;
    for (auto it = fs::recursive_directory_iterator(root, ec); it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        if (ec) return Error{"cannot list " + root.string() + ": " + ec.message()};
        if (!it->is_regular_file(ec)) continue;
        const fs::path relative = fs::relative(it->path(), root, ec);
        if (ec) return Error{"cannot list " + root.string() + ": " + ec.message()};
        if (relative.extension() == ".map") continue;
        files.push_back({it->path(), "/" + relative.generic_string()});
    }
    if (ec) return Error{"cannot list " + root.string() + ": " + ec.message()};
    std::sort(files.begin(), files.end(),
              [](const InterfaceFile& a, const InterfaceFile& b) { return a.url_path < b.url_path; });
    return files;
}

Result<std::string> brotli_compress(std::string_view data) {
    std::size_t size = BrotliEncoderMaxCompressedSize(data.size());
    if (size == 0) size = data.size() + 1024;  // the bound overflowed; let the encoder say if it fits
    std::string out(size, '\0');
    if (!BrotliEncoderCompress(BROTLI_MAX_QUALITY, BROTLI_MAX_WINDOW_BITS, BROTLI_MODE_GENERIC, data.size(),
                               reinterpret_cast<const std::uint8_t*>(data.data()), &size,
                               reinterpret_cast<std::uint8_t*>(out.data()))) {
        return Error{"Brotli compression failed"};
    }
    out.resize(size);
    return out;
}

std::string assembly_source(const std::vector<EmbeddedBlob>& blobs) {
    std::ostringstream s;
    s << "/* Generated by embed_assets; do not edit. */\n"
      << "    .section .rodata\n";
    for (std::size_t i = 0; i < blobs.size(); ++i) {
        const std::string symbol = symbol_for(i);
        s << "\n    /* " << blobs[i].url_path << ": " << blobs[i].compressed_size << " bytes, fnv1a "
          << hex64(blobs[i].compressed_fingerprint) << " */\n"
          << "    .balign 16\n"
          << "    .globl " << symbol << "\n"
          << "    .hidden " << symbol << "\n"
          << "    .type " << symbol << ", @object\n"
          << symbol << ":\n"
          << "    .incbin " << assembler_string(blobs[i].blob_file.string()) << "\n"
          << "    .size " << symbol << ", . - " << symbol << "\n";
    }
    s << "\n    .section .note.GNU-stack,\"\",@progbits\n";
    return s.str();
}

std::string table_source(const std::vector<EmbeddedBlob>& blobs) {
    std::ostringstream s;
    s << "// Generated by embed_assets; do not edit.\n"
      << "#include <span>\n\n"
      << "#include \"core/asset_table.h\"\n\n";
    if (!blobs.empty()) {
        s << "extern \"C\" {\n";
        for (std::size_t i = 0; i < blobs.size(); ++i)
            s << "extern const unsigned char " << symbol_for(i) << "[];\n";
        s << "}\n\n";
    }
    s << "namespace quillet::core {\n";
    if (blobs.empty()) {
        s << "\nstd::span<const EmbeddedAsset> embedded_assets() { return {}; }\n";
    } else {
        s << "namespace {\n\nconst EmbeddedAsset kEmbeddedAssets[] = {\n";
        for (std::size_t i = 0; i < blobs.size(); ++i) {
            s << "    {" << cpp_string(blobs[i].url_path) << ", " << symbol_for(i) << ", " << blobs[i].compressed_size
              << "u, " << blobs[i].original_size << "u},\n";
        }
        s << "};\n\n}  // namespace\n\n"
          << "std::span<const EmbeddedAsset> embedded_assets() { return kEmbeddedAssets; }\n";
    }
    s << "\n}  // namespace quillet::core\n";
    return s.str();
}

Result<bool> write_if_changed(const fs::path& path, std::string_view content) {
    if (auto existing = read_whole(path); existing && existing.value() == content) return false;
    const fs::path temporary = path.string() + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(content.data(), static_cast<std::streamsize>(content.size()));
        out.close();
        if (!out) {
            std::error_code ignored;
            fs::remove(temporary, ignored);
            return Error{"cannot write " + path.string()};
        }
    }
    std::error_code ec;
    fs::rename(temporary, path, ec);
    if (ec) {
        fs::remove(temporary, ec);
        return Error{"cannot write " + path.string()};
    }
    return true;
}

Result<EmbedSummary> embed_interface(const EmbedOptions& options) {
    std::vector<InterfaceFile> files;
    std::error_code ec;
    if (fs::is_directory(options.interface_root, ec)) {
        auto collected = collect_interface_files(options.interface_root);
        if (!collected) return collected.error();
        files = std::move(collected.value());
    }
    const bool has_start_page = std::any_of(files.begin(), files.end(),
                                            [](const InterfaceFile& f) { return f.url_path == "/index.html"; });
    if (!has_start_page && !options.allow_missing_start_page) {
        return Error{"no index.html in " + options.interface_root.string() + ": build the interface first"};
    }

    const fs::path blob_root = options.output_dir / kBlobFolder;
    fs::create_directories(blob_root, ec);
    if (ec) return Error{"cannot create " + blob_root.string()};

    EmbedSummary summary;
    std::vector<EmbeddedBlob> blobs;
    for (const auto& file : files) {
        bool compressed_now = false;
        auto blob = blob_for(file, blob_root, compressed_now);
        if (!blob) return blob.error();
        summary.compressed_now += compressed_now ? 1 : 0;
        summary.original_bytes += blob.value().original_size;
        summary.compressed_bytes += blob.value().compressed_size;
        blobs.push_back(std::move(blob.value()));
    }
    summary.files = blobs.size();
    remove_stale_blobs(blob_root, blobs);

    auto wrote_asm = write_if_changed(options.output_dir / "embedded_assets.S", assembly_source(blobs));
    if (!wrote_asm) return wrote_asm.error();
    auto wrote_table = write_if_changed(options.output_dir / "embedded_assets.cpp", table_source(blobs));
    if (!wrote_table) return wrote_table.error();
    return summary;
}

}  // namespace quillet::tools
