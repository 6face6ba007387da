// The portable layout: which copies may replace themselves, placing a release, switching
// `current` in one step and keeping the two newest releases.
#include "updater/install_layout.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "support/temp_dir.h"

namespace quillet::core::updater {
namespace {

namespace fs = std::filesystem;
using testing::TempDir;

// The marker becomes the program's content, so a test can read a path and tell which release it
// leads to.
void make_release(const std::string& folder, const std::string& marker = "program") {
    fs::create_directories(folder);
    testing::write_text(folder + "/quillet-pdf", marker);
    ::chmod((folder + "/quillet-pdf").c_str(), 0755);
}

// Only describes a layout and creates nothing; tests that need the root folder make it themselves.
InstallLayout layout_in(const TempDir& temp, const std::string& executable) {
    return {temp / "root", executable, "quillet-pdf"};
}

TEST(InstallLayout, OnlyACopyInARootReleaseFolderIsPortable) {
    TempDir temp;
    make_release(temp / "root/1.2.8");
    make_release(temp / "root/not-a-version");
    make_release(temp / "usr/bin");
    // The link's target is relative and is resolved from the folder that holds the link, so it
    // means root/1.2.8.
    fs::create_directory_symlink("1.2.8", temp / "root/current");
    struct Case {
        std::string executable;
        InstallKind kind;
    };
    // Portable takes an existing program inside a folder of the root that is named like a version.
    // The others each miss one condition: the folder name, the place, the file, or any path at
    // all.
    const Case cases[] = {
        {temp / "root/1.2.8/quillet-pdf", InstallKind::Portable},
        {temp / "root/current/quillet-pdf", InstallKind::Portable},  // started through the link
        {temp / "root/not-a-version/quillet-pdf", InstallKind::Package},
        {temp / "usr/bin/quillet-pdf", InstallKind::Package},
        {temp / "root/1.2.8/missing", InstallKind::Package},
        {"", InstallKind::Package},
    };
    for (const auto& c : cases) EXPECT_EQ(layout_in(temp, c.executable).kind(), c.kind) << c.executable;
    // An empty root gives Package even though this program exists in a proper release folder.
    EXPECT_EQ((InstallLayout{"", temp / "root/1.2.8/quillet-pdf", "quillet-pdf"}.kind()), InstallKind::Package);
}

TEST(InstallLayout, AReleaseTreeKeepsItsProgramUnderBin) {
    TempDir temp;
    make_release(temp / "root/1.3.0/bin");
    make_release(temp / "root/1.3.1");
    // With `bin/quillet-pdf` as the program's path, the version folder lies two levels above the
    // program instead of one. In 1.3.1 the program sits directly in the release folder, so that
    // copy doesn't fit this layout.
    const auto nested = [&](const std::string& executable) { return InstallLayout{temp / "root", executable, "bin/quillet-pdf"}; };
    EXPECT_EQ(nested(temp / "root/1.3.0/bin/quillet-pdf").kind(), InstallKind::Portable);
    EXPECT_EQ(nested(temp / "root/1.3.1/quillet-pdf").kind(), InstallKind::Package);
    EXPECT_EQ(nested(temp / "root/bin/quillet-pdf").kind(), InstallKind::Package);
    // No `current` link exists in this test, so the path is put together from the root and the
    // program's relative path.
    EXPECT_EQ(nested(temp / "root/1.3.0/bin/quillet-pdf").current_executable(), (temp / "root") + "/current/bin/quillet-pdf");
}

TEST(InstallLayout, PlacesAReleaseFromTheArchiveRootOrItsOneFolder) {
    TempDir temp;
    const auto layout = layout_in(temp, temp / "root/1.2.8/quillet-pdf");
    fs::create_directories(layout.root);
    make_release(temp / "flat", "flat");
    ASSERT_TRUE(place_release(layout, temp / "flat", "1.3.0"));
    EXPECT_EQ(testing::read_text(layout.root + "/1.3.0/quillet-pdf"), "flat");

    // The folder inside the archive has a name of its own; the version passed in decides what the
    // release folder is called.
    make_release(temp / "nested/quillet-pdf-1.4.0", "nested");
    ASSERT_TRUE(place_release(layout, temp / "nested", "1.4.0"));
    EXPECT_EQ(testing::read_text(layout.root + "/1.4.0/quillet-pdf"), "nested");

    // There is one folder here, but no program in it. The refusal must come without leaving a
    // 1.5.0 folder that could later pass for a release.
    fs::create_directories(temp / "empty/a");
    EXPECT_FALSE(place_release(layout, temp / "empty", "1.5.0"));
    EXPECT_FALSE(testing::exists(layout.root + "/1.5.0"));
    make_release(temp / "flat2");
    // The version becomes a folder name under the root, so text with a path in it is refused
    // although the unpacked release is good.
    EXPECT_FALSE(place_release(layout, temp / "flat2", "../escape"));
}

TEST(InstallLayout, SwitchesCurrentInOneStepAndNeverReplacesTheCurrentRelease) {
    TempDir temp;
    const auto layout = layout_in(temp, temp / "root/1.2.8/quillet-pdf");
    // The first release is written by hand, as if installed earlier; the next one goes through
    // place_release().
    make_release(layout.root + "/1.2.8", "A");
    ASSERT_TRUE(switch_current(layout, "1.2.8"));
    EXPECT_EQ(current_version(layout), "1.2.8");
    make_release(temp / "unpacked", "B");
    ASSERT_TRUE(place_release(layout, temp / "unpacked", "1.3.0"));
    ASSERT_TRUE(switch_current(layout, "1.3.0"));
    EXPECT_EQ(current_version(layout), "1.3.0");
    EXPECT_EQ(fs::read_symlink(layout.current_link()), "1.3.0");  // relative: the root may move
    EXPECT_EQ(testing::read_text(layout.current_executable()), "B");
    // No temporary link is left behind.
    EXPECT_EQ(testing::names_in(layout.root), (std::vector<std::string>{"1.2.8", "1.3.0", "current"}));

    make_release(temp / "again", "C");
    // 1.3.0 is the current release, so placing it again must fail and leave its content at B, not
    // C.
    EXPECT_FALSE(place_release(layout, temp / "again", "1.3.0"));
    EXPECT_EQ(testing::read_text(layout.current_executable()), "B");
    // The argument must be a plain version, even when the path it spells might lead to an existing
    // folder.
    EXPECT_FALSE(switch_current(layout, "../1.3.0"));
}

TEST(InstallLayout, KeepsTheTwoNewestReleasesAndTheRunningOne) {
    TempDir temp;
    const auto layout = layout_in(temp, temp / "root/1.0.0/quillet-pdf");
    // Versions compare by number: 1.10.0 is newer than 1.9.0, though as text it sorts before
    // 1.2.8. The two newest are therefore 1.10.0 and 1.9.0, and the beta is older than both.
    for (const char* version : {"1.0.0", "1.2.8", "1.10.0", "1.9.0", "1.3.0-beta.1"}) make_release(layout.root + "/" + version);
    fs::create_directories(layout.root + "/.unpack-abc123/x");
    testing::write_text(layout.root + "/.download-abc123", "partial");
    testing::write_text(layout.root + "/notes.txt", "not ours to remove");
    ASSERT_TRUE(switch_current(layout, "1.10.0"));
    // 1.0.0 is the oldest but is named as the running release, so it stays as a third one. The
    // unpack folder and the partial download go, while notes.txt, which fits neither pattern,
    // stays.
    prune_releases(layout, std::string("1.0.0"));
    EXPECT_EQ(testing::names_in(layout.root),
              (std::vector<std::string>{"1.0.0", "1.10.0", "1.9.0", "current", "notes.txt"}));
    // With no running release named, 1.0.0 loses its protection and just the two newest remain.
    prune_releases(layout, std::nullopt);
    EXPECT_EQ(testing::names_in(layout.root), (std::vector<std::string>{"1.10.0", "1.9.0", "current", "notes.txt"}));
}

}  // namespace
}  // namespace quillet::core::updater
