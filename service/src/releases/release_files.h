#pragma once
// The desktop app's published releases: which names in the releases folder may be served,
// how, and what the newest release's manifest says.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quillet::releases {

// A plain file name (letters, digits, ".", "_", "+", "-"; no leading dot, no "..") with one of
// the published kinds: the manifest, an archive, a Debian package or a minisign signature.
bool is_release_file_name(std::string_view name);

struct ReleaseFileKind {
  std::string content_type;
  bool is_manifest = false;  // always revalidated; everything else is a download
};
ReleaseFileKind release_file_kind(std::string_view name);

// A regular file (not a link, not a folder) named `name` inside `dir`, or nothing.
std::optional<std::string> release_file_path(const std::string& dir, std::string_view name);

struct LatestRelease {
  std::string version;
  std::string pub_date;
  std::string notes;
  std::vector<std::string> files;  // published files of this version, sorted
};

// The release that `latest.json` in `dir` names, with the files of that version found beside
// it; nothing when the manifest is missing or unreadable.
std::optional<LatestRelease> read_latest_release(const std::string& dir);

}  // namespace quillet::releases
