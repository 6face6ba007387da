// The download host: release files served from the releases folder (manifest revalidated,
// archives as downloads, ranges), nothing outside it, and the "/download" page.
#include <filesystem>
#include <fstream>

#include "config/config.h"
#include "support/service_fixture.h"

namespace quillet::testing {
namespace {

namespace fs = std::filesystem;

// Creates missing parent folders and replaces an existing file. The temporary stream closes at the
// end of the statement, so the bytes are on disk before the next request is made.
void write_file(const fs::path& path, const std::string& bytes) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << bytes;
}

// Fills the releases folder inside the service's own data folder, which is known only after the
// base SetUp has run. It holds one current version in several kinds of file and one older archive
// that the download page has to leave out.
class Releases : public ServiceTest {
protected:
  void SetUp() override {
    ServiceTest::SetUp();
    releases_ = fs::path(config_.data_dir) / "releases";
    archive_ = std::string(200 * 1024, '\0');
    // The pattern repeats every 251 bytes, a prime, so a block served from the wrong offset does
    // not match: a shift of 4096 bytes, for example, moves the pattern by 80 places. It also
    // contains zero bytes, which would expose any handling of the archive as a C string.
    for (size_t i = 0; i < archive_.size(); ++i) archive_[i] = static_cast<char>(i * 7 % 251);
    // The notes carry markup on purpose, so that the page test can tell escaped text from raw
    // HTML.
    write_file(releases_ / "latest.json", manifest("1.3.0", "Faster <b>saving</b>."));
    write_file(releases_ / "quillet-pdf-1.3.0-linux-x86_64.tar.gz", archive_);
    write_file(releases_ / "quillet-pdf-1.3.0-linux-x86_64.tar.gz.minisig", "untrusted comment: signature\nRW...\n");
    write_file(releases_ / "quillet-pdf_1.3.0_amd64.deb", "!<arch>\n");
    write_file(releases_ / "quillet-pdf-1.2.9-linux-x86_64.tar.gz", "older");
  }

  // The JSON library reads a braced list of pairs that each start with a string as an object,
  // hence the doubled braces around the platform entry.
  static std::string manifest(const std::string& version, const std::string& notes) {
    return json{{"version", version},
                {"notes", notes},
                {"pub_date", "2026-12-01T10:00:00Z"},
                {"platforms", {{"linux-x86_64", {{"url", "x"}, {"signature", "y"}}}}}}
        .dump();
  }

  fs::path releases_;
  std::string archive_;
};

TEST_F(Releases, ManifestIsJsonThatIsAlwaysRevalidated) {
  auto res = api().Get("/dl/pdf/latest.json");
  ASSERT_TRUE(res);
  EXPECT_EQ(res->status, 200);
  // "no-cache" allows a stored copy but requires asking the server before using it, so a newly
  // published version is noticed at the next check.
  EXPECT_EQ(res->get_header_value("Cache-Control"), "no-cache");
  EXPECT_EQ(res->get_header_value("Content-Type"), "application/json");
  EXPECT_EQ(json::parse(res->body)["version"], "1.3.0");
}

TEST_F(Releases, ArchivesAndSignaturesAreDownloadsWithRanges) {
  auto res = api().Get("/dl/pdf/quillet-pdf-1.3.0-linux-x86_64.tar.gz");
  ASSERT_TRUE(res);
  EXPECT_EQ(res->status, 200);
  EXPECT_EQ(res->body, archive_);
  EXPECT_EQ(res->get_header_value("Content-Type"), "application/gzip");
  // The name is given twice: quoted for older clients, and in the extended UTF-8 form. For a plain
  // ASCII name like this one the two are identical.
  EXPECT_EQ(res->get_header_value("Content-Disposition"), "attachment; filename=\"quillet-pdf-1.3.0-linux-x86_64.tar.gz\"; filename*=UTF-8''quillet-pdf-1.3.0-linux-x86_64.tar.gz");
  EXPECT_EQ(res->get_header_value("Content-Length"), std::to_string(archive_.size()));

  // Both ends of a byte range are inclusive, so 100000-100099 asks for 100 bytes, the same as
  // substr(100000, 100).
  auto part = api().Get("/dl/pdf/quillet-pdf-1.3.0-linux-x86_64.tar.gz", {{"Range", "bytes=100000-100099"}});
  ASSERT_TRUE(part);
  EXPECT_EQ(part->status, 206);
  EXPECT_EQ(part->body, archive_.substr(100000, 100));

  auto signature = api().Get("/dl/pdf/quillet-pdf-1.3.0-linux-x86_64.tar.gz.minisig");
  ASSERT_TRUE(signature);
  EXPECT_EQ(signature->status, 200);
  // rfind with position 0 can match only at the very start, so this is a prefix check.
  EXPECT_EQ(signature->body.rfind("untrusted comment:", 0), 0u);

  auto package = api().Get("/dl/pdf/quillet-pdf_1.3.0_amd64.deb");
  ASSERT_TRUE(package);
  EXPECT_EQ(package->get_header_value("Content-Type"), "application/vnd.debian.binary-package");
}

// The same marker text is planted in several places that must not be served, so one search of the
// body shows whether any of them leaked.
TEST_F(Releases, NothingOutsideTheReleasesFolderNorOtherKindsOfFile) {
  const std::string secret = "SECRET-OUTSIDE-RELEASES";
  write_file(fs::path(config_.data_dir) / "outside.tar.gz", secret);
  write_file(releases_ / "notes.txt", secret);
  write_file(releases_ / ".hidden.tar.gz", secret);
  // The link and the folder below have names that would be accepted for an archive. They must be
  // refused for what they are, not for how they are called.
  fs::create_symlink(fs::path(config_.data_dir) / "outside.tar.gz", releases_ / "link.tar.gz");
  fs::create_directories(releases_ / "folder.tar.gz");
  // Climbs out of the folder with plain dots, with an encoded slash, encoded dots and an encoded
  // backslash, then tries a wrong extension, a hidden file, a missing file, an empty name and a
  // name with an encoded zero byte.
  for (const char* path : {"/dl/pdf/../outside.tar.gz", "/dl/pdf/..%2Foutside.tar.gz", "/dl/pdf/%2e%2e%2foutside.tar.gz",
                           "/dl/pdf/..%5Coutside.tar.gz", "/dl/pdf/sub/../../outside.tar.gz", "/dl/pdf/notes.txt",
                           "/dl/pdf/.hidden.tar.gz", "/dl/pdf/link.tar.gz", "/dl/pdf/folder.tar.gz",
                           "/dl/pdf/missing-1.0.0.tar.gz", "/dl/pdf/", "/dl/pdf/latest.json%00.tar.gz"}) {
    auto res = api().Get(path);
    ASSERT_TRUE(res) << path;
    EXPECT_EQ(res->status, 404) << path;
    EXPECT_EQ(res->body.find(secret), std::string::npos) << path;
    // Every refusal gives the same sentence as a file that does not exist, so the answer does not
    // tell whether something is there.
    EXPECT_EQ(parse_body(res)["message"], "File not found.") << path;
  }
}

TEST_F(Releases, DownloadPageListsTheLatestVersionsFiles) {
  auto res = api().Get("/download");
  ASSERT_TRUE(res);
  EXPECT_EQ(res->status, 200);
  // The page has to link each file of the manifest's version, 1.3.0, including the signature and
  // the Debian package, whose name is built differently, with underscores.
  for (const char* name : {"quillet-pdf-1.3.0-linux-x86_64.tar.gz", "quillet-pdf-1.3.0-linux-x86_64.tar.gz.minisig",
                           "quillet-pdf_1.3.0_amd64.deb"}) {
    EXPECT_NE(res->body.find(std::string("href=\"/dl/pdf/") + name + "\""), std::string::npos) << name;
  }
  // The older archive lies in the same folder, so its absence shows that the list is chosen by
  // version and is not a plain folder listing.
  EXPECT_EQ(res->body.find("1.2.9"), std::string::npos);
  // The notes must appear with their tags escaped; the next check makes sure that the raw tag is
  // not there as well.
  EXPECT_NE(res->body.find("Faster &lt;b&gt;saving&lt;/b&gt;."), std::string::npos);
  EXPECT_EQ(res->body.find("<b>saving"), std::string::npos);
}

TEST_F(Releases, DownloadPageSaysSoWhenNothingIsPublished) {
  // The first round leaves a manifest that is not JSON, the second removes the file; the empty
  // string stands for removal. Both replace what SetUp wrote, so the page must reflect the folder
  // as it is at the time of the request.
  for (const std::string& manifest : {std::string("not json"), std::string()}) {
    if (manifest.empty()) fs::remove(releases_ / "latest.json");
    else write_file(releases_ / "latest.json", manifest);
    auto res = api().Get("/download");
    ASSERT_TRUE(res);
    // Having nothing to offer is a normal state of the page, so the status is 200 and not an
    // error.
    EXPECT_EQ(res->status, 200);
    EXPECT_NE(res->body.find("No release of Quillet PDF is published here yet."), std::string::npos);
  }
}

// The default is the "releases" folder under the data folder, the place where the fixture above
// puts its files. An explicit setting replaces that path entirely and is not joined to the data
// folder.
TEST(ReleasesConfig, FolderDefaultsToTheDataFolderAndCanBeSet) {
  auto defaults = load_config("", {{"QUILLET_DATA_DIR", "/srv/q"}});
  ASSERT_TRUE(defaults.config);
  EXPECT_EQ(defaults.config->resolved_releases_dir(), "/srv/q/releases");
  auto set = load_config("", {{"QUILLET_DATA_DIR", "/srv/q"}, {"QUILLET_RELEASES_DIR", "/srv/releases"}});
  ASSERT_TRUE(set.config);
  EXPECT_EQ(set.config->resolved_releases_dir(), "/srv/releases");
}

}  // namespace
}  // namespace quillet::testing
