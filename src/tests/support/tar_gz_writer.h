#pragma once
// Writes small .tar.gz archives entry by entry, including entries that no honest archive
// holds (absolute names, "..", links out), to test the updater's unpacking.
#include <string>
#include <vector>

namespace quillet::testing {

struct TarEntry {
    enum class Type { File, Folder, Symlink, Hardlink };
    Type type = Type::File;
    std::string name;
    std::string content;  // a file's bytes
    std::string link;     // a link's target
    unsigned mode = 0644;
};

inline TarEntry tar_file(std::string name, std::string content, unsigned mode = 0644) {
    return {TarEntry::Type::File, std::move(name), std::move(content), {}, mode};
}
inline TarEntry tar_folder(std::string name) { return {TarEntry::Type::Folder, std::move(name), {}, {}, 0755}; }
inline TarEntry tar_symlink(std::string name, std::string target) {
    return {TarEntry::Type::Symlink, std::move(name), {}, std::move(target), 0777};
}

// The uncompressed tar stream; names over 100 bytes get a GNU long-name entry first.
std::string tar_bytes(const std::vector<TarEntry>& entries);
// gzip of `bytes`, written to `path`.
void write_gzip(const std::string& path, const std::string& bytes);

}  // namespace quillet::testing
