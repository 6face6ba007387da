/*
 * Decides which files of a releases folder may be published and reads the newest release from its
 * manifest. release_file_path joins the name rules with a check of the file on disk, and both the
 * manifest and each listed file pass through it. read_latest_release takes the version from
 * latest.json and then scans the folder for files that carry it. Nothing is cached, so each call
 * reads the folder afresh.
 */
#include "releases/release_files.h"

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace quillet::releases {
namespace {

constexpr size_t kMaxNameLength = 128;
constexpr std::uintmax_t kMaxManifestBytes = 1 << 20;

bool ends_with(std::string_view text, std::string_view tail) {
  return text.size() >= tail.size() && text.substr(text.size() - tail.size()) == tail;
}

bool allowed_char(unsigned char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '_' ||
         c == '+' || c == '-';
}

std::string_view unsigned_name(std::string_view name) {
  // Drops the 8 characters of ".minisig", so a signature is judged by the file it belongs to. Only
  // one is dropped: "a.deb.minisig" passes, "a.deb.minisig.minisig" does not.
  return ends_with(name, ".minisig") ? name.substr(0, name.size() - 8) : name;
}

// The version appears in a published name as its own part: "quillet-pdf-1.3.0-linux-x86_64.tar.gz",
// "quillet-pdf_1.3.0_amd64.deb".
bool names_version(std::string_view name, const std::string& version) {
  // A hit inside a longer number does not count, so the search goes on one character later: 1.3.0
  // is found in "quillet-pdf_11.3.0_amd64.deb", but the character before it is "1", not a
  // separator.
  for (size_t at = name.find(version); at != std::string_view::npos; at = name.find(version, at + 1)) {
    bool before = at > 0 && (name[at - 1] == '-' || name[at - 1] == '_');
    size_t end = at + version.size();
    bool after = end < name.size() && (name[end] == '-' || name[end] == '_' || name[end] == '.');
    if (before && after) return true;
  }
  return false;
}

}  // namespace

bool is_release_file_name(std::string_view name) {
  if (name.empty() || name.size() > kMaxNameLength || name.front() == '.') return false;
  if (name.find("..") != std::string_view::npos) return false;
  // The allowed characters include no slash, so a name cannot reach into another folder.
  if (!std::all_of(name.begin(), name.end(), [](char c) { return allowed_char(static_cast<unsigned char>(c)); }))
    return false;
  std::string_view base = unsigned_name(name);
  return base == "latest.json" || ends_with(base, ".tar.gz") || ends_with(base, ".deb");
}

ReleaseFileKind release_file_kind(std::string_view name) {
  if (name == "latest.json") return {"application/json", true};
  if (ends_with(name, ".minisig")) return {"text/plain; charset=utf-8", false};
  if (ends_with(name, ".deb")) return {"application/vnd.debian.binary-package", false};
  // Expects a name that is_release_file_name accepted; what is left then is a .tar.gz.
  return {"application/gzip", false};
}

std::optional<std::string> release_file_path(const std::string& dir, std::string_view name) {
  if (!is_release_file_name(name)) return std::nullopt;
  std::string path = dir + "/" + std::string(name);
  struct stat info {};
  // lstat: a link in the releases folder could point anywhere on the machine.
  if (lstat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
  return path;
}

std::optional<LatestRelease> read_latest_release(const std::string& dir) {
  auto manifest_path = release_file_path(dir, "latest.json");
  if (!manifest_path) return std::nullopt;
  std::error_code error;
  // A manifest of exactly 1048576 bytes still passes. When the size cannot be read, error is set
  // and the release counts as absent.
  if (std::filesystem::file_size(*manifest_path, error) > kMaxManifestBytes || error) return std::nullopt;
  std::ifstream in(*manifest_path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  // With exceptions turned off, broken JSON yields a discarded value, which is_object refuses
  // below.
  auto manifest = nlohmann::json::parse(text.str(), nullptr, false);
  if (!manifest.is_object() || !manifest.contains("version") || !manifest["version"].is_string()) return std::nullopt;
  LatestRelease release;
  release.version = manifest["version"].get<std::string>();
  // An empty version would be found at each position of a name, so it is refused before the scan.
  if (release.version.empty()) return std::nullopt;
  if (manifest.contains("pub_date") && manifest["pub_date"].is_string()) release.pub_date = manifest["pub_date"];
  if (manifest.contains("notes") && manifest["notes"].is_string()) release.notes = manifest["notes"];
  // With error passed in, a folder that cannot be opened gives an empty range instead of an
  // exception.
  for (const auto& entry : std::filesystem::directory_iterator(dir, error)) {
    std::string name = entry.path().filename().string();
    if (name == "latest.json" || !release_file_path(dir, name) || !names_version(name, release.version)) continue;
    release.files.push_back(name);
  }
  // Directory order is unspecified; sorting keeps the answer stable.
  std::sort(release.files.begin(), release.files.end());
  return release;
}

}  // namespace quillet::releases
