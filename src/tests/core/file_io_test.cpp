/*
 * Runs the file helpers against real files, pipes, links and folders, each test in its own TempDir
 * so that none sees another's leftovers. Most tests prepare a path, make one call and then look at
 * the disk through the support helpers instead of through the code under test. Failed writes are
 * judged twice: by the returned error, and by the folder listing, which must show no stray or
 * half-made file. Umask and file size limit belong to the whole process, so scoped objects hold
 * them only as long as a case needs.
 */
#include "file_io.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "support/scoped_process_state.h"
#include "support/temp_dir.h"

namespace quillet::core {
namespace {

using testing::exists;
using testing::mode_of;
using testing::names_in;
using testing::read_text;
using testing::TempDir;
using testing::write_text;

// The length is spelled out because construction from a plain literal would stop at the NUL and
// keep only the first 9 of the 21 bytes. The mix of NUL, bytes above 0x7f and CR LF shows up any
// text handling on the way.
const std::string kBinary("%PDF-1.7\n\0\xff\x80 binary\r\n", 21);

TEST(ReadWholeFile, ReturnsEveryByteOfARegularFile) {
    TempDir temp;
    write_text(temp / "a.pdf", kBinary);
    auto content = read_whole_file(temp / "a.pdf");
    ASSERT_TRUE(content.ok()) << content.error().message;
    EXPECT_EQ(content.value(), kBinary);
}

TEST(ReadWholeFile, RefusesWhatIsNotAReadableRegularFile) {
    TempDir temp;
    ::mkdir((temp / "folder.pdf").c_str(), 0700);
    ASSERT_EQ(::mkfifo((temp / "pipe.pdf").c_str(), 0600), 0);
    write_text(temp / "real.pdf", "x");
    // Each path fails for its own reason: nothing there, a folder, a pipe, a regular file used as
    // a folder, a NUL after a valid name, and no name at all. Cut at the NUL, the fifth path would
    // name real.pdf and be read successfully.
    const std::string cases[] = {
        temp / "missing.pdf",
        temp / "folder.pdf",
        temp / "pipe.pdf",  // must not wait for a writer
        temp / "real.pdf/inside",
        std::string(temp / "real.pdf") + std::string("\0.txt", 5),
        "",
    };
    for (const auto& path : cases) {
        EXPECT_FALSE(read_whole_file(path).ok()) << path;
    }
}

TEST(WriteFileAtomically, CreatesANewFileWithExactlyTheBytesAndNoLeftovers) {
    TempDir temp;
    ASSERT_TRUE(write_file_atomically(temp / "out.pdf", kBinary).ok());
    EXPECT_EQ(read_text(temp / "out.pdf"), kBinary);
    EXPECT_EQ(names_in(temp.path()), std::vector<std::string>{"out.pdf"});
}

TEST(WriteFileAtomically, NewFilesFollowTheUmask) {
    // The expected mode is 0666 with the umask bits removed: 0666 without 027 gives 0640, and 0666
    // without 002 gives 0664. A temporary file left at a private 0600 would fail three of the four
    // cases.
    const struct {
        mode_t umask;
        unsigned expected;
    } cases[] = {{022, 0644}, {027, 0640}, {077, 0600}, {002, 0664}};
    for (const auto& c : cases) {
        TempDir temp;
        testing::ScopedUmask mask(c.umask);
        ASSERT_TRUE(write_file_atomically(temp / "new.pdf", "x").ok());
        EXPECT_EQ(mode_of(temp / "new.pdf"), c.expected) << std::oct << c.umask;
    }
}

TEST(WriteFileAtomically, ReplacingKeepsTheOldFilesPermissions) {
    // With 0444 even the owner, unless root, cannot open the old file for writing, yet the save
    // must succeed and the new content must end up read-only again.
    for (const unsigned mode : {0600u, 0640u, 0755u, 0444u}) {
        TempDir temp;
        write_text(temp / "doc.pdf", "old content");
        ASSERT_EQ(::chmod((temp / "doc.pdf").c_str(), mode), 0);
        ASSERT_TRUE(write_file_atomically(temp / "doc.pdf", "new").ok());
        EXPECT_EQ(read_text(temp / "doc.pdf"), "new");
        EXPECT_EQ(mode_of(temp / "doc.pdf"), mode) << std::oct << mode;
    }
}

TEST(WriteFileAtomically, EmptyBytesTruncate) {
    TempDir temp;
    write_text(temp / "doc.pdf", "old content");
    ASSERT_TRUE(write_file_atomically(temp / "doc.pdf", "").ok());
    EXPECT_EQ(read_text(temp / "doc.pdf"), "");
}

TEST(WriteFileAtomically, AMissingFolderIsAnErrorAndNothingIsCreated) {
    TempDir temp;
    EXPECT_FALSE(write_file_atomically(temp / "no/such/folder/out.pdf", "x").ok());
    EXPECT_TRUE(names_in(temp.path()).empty());
}

TEST(WriteFileAtomically, RefusesToReplaceAFolder) {
    TempDir temp;
    ::mkdir((temp / "doc.pdf").c_str(), 0700);
    write_text(temp / "doc.pdf/keep.txt", "inside");
    EXPECT_FALSE(write_file_atomically(temp / "doc.pdf", "x").ok());
    EXPECT_EQ(read_text(temp / "doc.pdf/keep.txt"), "inside");
    // One entry in the listing means that no temporary file stays behind after the refusal.
    EXPECT_EQ(names_in(temp.path()), std::vector<std::string>{"doc.pdf"});
}

TEST(WriteFileAtomically, AWriteThatFailsPartWayLeavesTheOldFileIntact) {
    TempDir temp;
    write_text(temp / "doc.pdf", "the old, complete document");
    ::chmod((temp / "doc.pdf").c_str(), 0640);
    {
        // 65536 bytes are written against a limit of 4096, so the failure comes after some bytes
        // could already be on disk. The inner block lifts the limit before the checks below run.
        testing::ScopedFileSizeLimit limit(4096);
        EXPECT_FALSE(write_file_atomically(temp / "doc.pdf", std::string(64 * 1024, 'n')).ok());
    }
    EXPECT_EQ(read_text(temp / "doc.pdf"), "the old, complete document");
    EXPECT_EQ(mode_of(temp / "doc.pdf"), 0640u);
    EXPECT_EQ(names_in(temp.path()), std::vector<std::string>{"doc.pdf"});
}

TEST(WriteFileAtomically, SavingThroughALinkUpdatesTheLinkedFile) {
    TempDir temp;
    write_text(temp / "real.pdf", "old");
    // The target is relative, so it resolves from the link's own folder and not from the working
    // folder.
    ASSERT_EQ(::symlink("real.pdf", (temp / "link.pdf").c_str()), 0);
    ASSERT_TRUE(write_file_atomically(temp / "link.pdf", "new").ok());
    struct stat info {};
    // lstat describes the link itself where stat would follow it. A save that simply renamed a new
    // file over link.pdf would leave a regular file here and the old text in real.pdf.
    ASSERT_EQ(::lstat((temp / "link.pdf").c_str(), &info), 0);
    EXPECT_TRUE(S_ISLNK(info.st_mode));
    EXPECT_EQ(read_text(temp / "real.pdf"), "new");
}

TEST(WriteFileAtomically, AVeryLongNameStillGetsATemporaryFile) {
    TempDir temp;
    // 250 + 4 gives 254 bytes, one below the usual limit of 255 for a name, so a temporary name
    // built by adding a longer suffix to this one would be too long to create.
    const std::string name = std::string(250, 'n') + ".pdf";
    ASSERT_TRUE(write_file_atomically(temp / name, "x").ok());
    EXPECT_EQ(read_text(temp / name), "x");
}

TEST(WriteFileAtomically, PathsWithNulAreRefusedBeforeTouchingTheDisk) {
    TempDir temp;
    // A C call would stop at the NUL and create a.pdf, so the empty listing below shows that the
    // path was refused as a whole.
    const std::string path = std::string(temp / "a.pdf") + std::string("\0/../../evil", 12);
    EXPECT_FALSE(write_file_atomically(path, "x").ok());
    EXPECT_TRUE(names_in(temp.path()).empty());
}

TEST(MakeDirectories, CreatesMissingParentsPrivately) {
    TempDir temp;
    ASSERT_TRUE(make_directories(temp / "a/b/c"));
    // Both the outermost and the innermost new folder are checked, since a mode applied to the
    // last one alone would leave the parents open.
    EXPECT_EQ(mode_of(temp / "a"), 0700u);
    EXPECT_EQ(mode_of(temp / "a/b/c"), 0700u);
    EXPECT_TRUE(make_directories(temp / "a/b/c")) << "an existing folder is fine";
    write_text(temp / "file", "");
    EXPECT_FALSE(make_directories(temp / "file/sub"));
}

TEST(PathExists, ReportsFilesAndFoldersOnly) {
    TempDir temp;
    write_text(temp / "file.pdf", "");
    ::mkdir((temp / "folder").c_str(), 0700);
    ::symlink("nowhere", (temp / "dangling").c_str());
    EXPECT_TRUE(path_exists(temp / "file.pdf"));
    EXPECT_TRUE(path_exists(temp / "folder"));
    EXPECT_FALSE(path_exists(temp / "missing"));
    // The link itself is there but its target is not, so the answer follows links.
    EXPECT_FALSE(path_exists(temp / "dangling"));
    EXPECT_FALSE(path_exists(""));
    EXPECT_FALSE(path_exists(std::string(temp / "file.pdf") + std::string("\0x", 2)));
}

}  // namespace
}  // namespace quillet::core
