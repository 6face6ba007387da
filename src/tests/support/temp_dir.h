#pragma once
// A fresh folder under /tmp for one test, removed with everything in it afterwards.
#include <string>
#include <string_view>
#include <vector>

namespace quillet::testing {

class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string& path() const { return path_; }
    std::string operator/(std::string_view name) const { return path_ + "/" + std::string(name); }

private:
    std::string path_;
};

// Small file helpers for arranging and checking test folders.
void write_text(const std::string& path, std::string_view content);
std::string read_text(const std::string& path);  // throws when the file cannot be read
bool exists(const std::string& path);
unsigned mode_of(const std::string& path);  // permission bits
// Names in a folder, sorted, "." and ".." excluded.
std::vector<std::string> names_in(const std::string& folder);

}  // namespace quillet::testing
