#pragma once
// Turns the built interface folder into sources that link its files into the executable:
// one Brotli blob per file, an assembly unit that pulls the blobs in with .incbin, and a
// C++ unit holding the table the asset server reads.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "core/result.h"

namespace quillet::tools {

struct InterfaceFile {
    std::filesystem::path source;  // file inside the interface folder
    std::string url_path;          // "/index.html", "/assets/index-ab12.js"
};

// Regular files under `root`, sorted by URL path; source maps are left out because the
// executable never serves them.
core::Result<std::vector<InterfaceFile>> collect_interface_files(const std::filesystem::path& root);

// Brotli at the highest quality with the largest window a standard decoder accepts.
core::Result<std::string> brotli_compress(std::string_view data);

// 64-bit FNV-1a: cheap fingerprint used to notice changed inputs between builds.
std::uint64_t fingerprint(std::string_view data);

struct EmbeddedBlob {
    std::string url_path;
    std::filesystem::path blob_file;  // the compressed bytes on disk, for .incbin
    std::size_t compressed_size = 0;
    std::size_t original_size = 0;
    std::uint64_t compressed_fingerprint = 0;
};

// The assembly unit: one read-only symbol per blob. Each blob's fingerprint is written
// beside it so that the unit's text changes whenever a blob's bytes do, which is what
// makes the build recompile it.
std::string assembly_source(const std::vector<EmbeddedBlob>& blobs);

// The C++ unit defining quillet::core::embedded_assets().
std::string table_source(const std::vector<EmbeddedBlob>& blobs);

// Writes `content` to `path` only when the file does not already hold exactly that text,
// through a temporary file and a rename. Returns whether the file was (re)written.
core::Result<bool> write_if_changed(const std::filesystem::path& path, std::string_view content);

struct EmbedOptions {
    std::filesystem::path interface_root;  // ui/dist
    std::filesystem::path output_dir;      // <build>/generated
    bool allow_missing_start_page = false;
};

struct EmbedSummary {
    std::size_t files = 0;
    std::size_t compressed_now = 0;  // blobs that had to be compressed in this run
    std::size_t original_bytes = 0;
    std::size_t compressed_bytes = 0;
};

// The whole tool: collect, compress (reusing blobs whose source did not change), and
// write embedded_assets.S and embedded_assets.cpp into output_dir.
core::Result<EmbedSummary> embed_interface(const EmbedOptions& options);

}  // namespace quillet::tools
