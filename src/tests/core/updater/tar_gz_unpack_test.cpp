// Unpacking release archives: what a release holds comes out whole; anything that could
// reach outside the folder, and any damaged archive, fails without writing outside it.
#include "updater/tar_gz_unpack.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "support/tar_gz_writer.h"
#include "support/temp_dir.h"

namespace quillet::core::updater {
namespace {

using testing::tar_file;
using testing::tar_folder;
using testing::tar_symlink;
using testing::TarEntry;
using testing::TempDir;

// Packs the entries in the given order, which matters where a link must come before the file that
// uses it. The archive lies beside the output folder, so a test that lists the temporary folder
// expects both names.
Status unpack(const TempDir& temp, const std::vector<TarEntry>& entries, const std::string& into) {
    testing::write_gzip(temp / "release.tar.gz", testing::tar_bytes(entries));
    std::filesystem::create_directory(into);
    return unpack_tar_gz(temp / "release.tar.gz", into);
}

TEST(TarGzUnpack, UnpacksARelease) {
    TempDir temp;
    const std::string into = temp / "out";
    // 130 characters. A tar header's name field holds 100, and the part after the slash alone is
    // 124, so splitting off "share" as a prefix doesn't help: the name needs a long-name
    // extension.
    const std::string long_name = "share/" + std::string(120, 'n') + ".txt";
    // Names come with and without "./", and the share folders have no entries of their own, so
    // missing parents must be created. The link share/up.so climbs one level but still ends inside
    // the output folder, so it has to be accepted.
    const auto status = unpack(temp,
                               {tar_folder("./"), tar_file("./quillet-pdf", "#!/bin/sh\necho B\n", 04755),
                                tar_folder("./lib/"), tar_file("./lib/libquillet-webext.so", "elf", 0644),
                                tar_file("share/applications/com.quillet.pdf.desktop", "[Desktop Entry]\n"),
                                tar_symlink("lib/current-ext.so", "libquillet-webext.so"),
                                tar_symlink("share/up.so", "../lib/libquillet-webext.so"),
                                tar_file(long_name, "long"), tar_file("empty", "")},
                               into);
    ASSERT_TRUE(status) << status.error().message;
    EXPECT_EQ(testing::read_text(into + "/quillet-pdf"), "#!/bin/sh\necho B\n");
    EXPECT_EQ(testing::mode_of(into + "/quillet-pdf"), 0755u);  // runnable, never set-id
    EXPECT_EQ(testing::mode_of(into + "/lib/libquillet-webext.so"), 0644u);
    EXPECT_EQ(testing::read_text(into + "/share/applications/com.quillet.pdf.desktop"), "[Desktop Entry]\n");
    // Reading through the links shows that they lead to the unpacked library, the only file
    // holding "elf".
    EXPECT_EQ(testing::read_text(into + "/lib/current-ext.so"), "elf");
    EXPECT_EQ(testing::read_text(into + "/share/up.so"), "elf");
    EXPECT_EQ(testing::read_text(into + "/" + long_name), "long");
    EXPECT_EQ(testing::read_text(into + "/empty"), "");
}

TEST(TarGzUnpack, RefusesEntriesThatReachOutside) {
    struct Case {
        const char* what;
        std::vector<TarEntry> entries;
    };
    // Where a link leads is worked out from the folder it lies in: for a/b, the first ".." of
    // "../../x" reaches the output folder and the second leaves it. The alias case points inside
    // and is refused all the same, because a file is then written through it.
    const Case cases[] = {
        {"a climbing name", {tar_file("quillet-pdf", "x"), tar_file("../escaped", "x")}},
        {"a climbing name inside", {tar_file("lib/../../escaped", "x")}},
        {"an absolute name", {tar_file("/tmp/escaped-by-test", "x")}},
        {"a link to an absolute path", {tar_symlink("lib", "/tmp")}},
        {"a link that climbs out", {tar_symlink("lib", "../..")}},
        {"a link climbing out from a folder", {tar_folder("a/"), tar_symlink("a/b", "../../x")}},
        {"a file written through a link", {tar_folder("real/"), tar_symlink("alias", "real"), tar_file("alias/x", "x")}},
        {"a link replaced by a file", {tar_symlink("x", "y"), tar_file("x", "z")}},
        {"a duplicate file", {tar_file("x", "1"), tar_file("x", "2")}},
        {"a hard link", {tar_file("x", "1"), TarEntry{TarEntry::Type::Hardlink, "y", {}, "/etc/passwd", 0644}}},
    };
    for (const auto& c : cases) {
        // A new folder for each case, so that leftovers of one can't hide or cause a failure in
        // the next.
        TempDir temp;
        const auto status = unpack(temp, c.entries, temp / "out");
        EXPECT_FALSE(status) << c.what;
        EXPECT_FALSE(testing::exists(temp / "escaped")) << c.what;
        EXPECT_FALSE(testing::exists("/tmp/escaped-by-test")) << c.what;
        // The full listing catches a file that escaped under any name, not just the expected one.
        // What a failed unpack leaves inside "out" is not checked.
        EXPECT_EQ(testing::names_in(temp.path()), (std::vector<std::string>{"out", "release.tar.gz"})) << c.what;
    }
}

TEST(TarGzUnpack, RefusesDamagedArchives) {
    TempDir temp;
    const std::string tar = testing::tar_bytes({tar_file("quillet-pdf", std::string(200 * 1024, 'q'), 0755)});
    // Truncated: the compressed file cut in half, and a whole tar without its end marker.
    testing::write_gzip(temp / "full.tar.gz", tar);
    // Half of the compressed bytes, so the gzip stream itself breaks off.
    const std::string full = testing::read_text(temp / "full.tar.gz");
    testing::write_text(temp / "half.tar.gz", full.substr(0, full.size() / 2));
    // The first 1,024 bytes are the 512-byte header and 512 of the 204,800 bytes of data. The gzip
    // wrapper around them is complete, so only the tar reader can notice that the file is cut
    // short.
    testing::write_gzip(temp / "no-end.tar.gz", tar.substr(0, 1024));
    std::string bad_checksum = tar;
    // The first byte of the header belongs to the name. Changing 'q' (113) to 'Q' (81) lowers the
    // sum of the header bytes by 32, so the stored checksum no longer fits.
    bad_checksum[0] = 'Q';
    testing::write_gzip(temp / "checksum.tar.gz", bad_checksum);
    testing::write_text(temp / "garbage.tar.gz", "this is not an archive at all");
    for (const char* name : {"half.tar.gz", "no-end.tar.gz", "checksum.tar.gz", "garbage.tar.gz"}) {
        const std::string into = temp / (std::string("out-") + name);
        std::filesystem::create_directory(into);
        EXPECT_FALSE(unpack_tar_gz(temp / name, into)) << name;
    }
    EXPECT_FALSE(unpack_tar_gz(temp / "missing.tar.gz", temp.path()));
}

TEST(TarGzUnpack, StopsAtTheSizeLimit) {
    TempDir temp;
    testing::write_gzip(temp / "big.tar.gz", testing::tar_bytes({tar_file("a", std::string(4096, 'a')),
                                                                 tar_file("b", std::string(4096, 'b'))}));
    std::filesystem::create_directory(temp / "out");
    // Each file is below 6,000 bytes but together they hold 8,192, so the limit applies to the
    // total. 9,000 is enough although two 512-byte headers would bring the sum to 9,216: only
    // contents count.
    EXPECT_FALSE(unpack_tar_gz(temp / "big.tar.gz", temp / "out", {6000, 100}));
    std::filesystem::create_directory(temp / "out2");
    EXPECT_TRUE(unpack_tar_gz(temp / "big.tar.gz", temp / "out2", {9000, 100}));
}

}  // namespace
}  // namespace quillet::core::updater
