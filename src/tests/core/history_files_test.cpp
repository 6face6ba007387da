// The private files behind undo: a folder per run, reached only by ids, removed when the run
// ends, and removed by the next start when a run could not. Real files in a temporary folder.
#include "history_files.h"
#include "file_io.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <optional>
#include <regex>
#include <string>

#include "support/scoped_process_state.h"
#include "support/temp_dir.h"

namespace quillet::testing {
namespace {

using core::HistoryFiles;

// Gives each test a root whose parent folders do not exist yet, so HistoryFiles has to make them
// itself. The tests create their HistoryFiles as locals, which end before temp does, so the run's
// own cleanup happens first.
class HistoryFilesTest : public ::testing::Test {
protected:
    std::string root() const { return temp / "cache/com.quillet.pdf/history"; }

    // Falls back to an empty id when the put fails, so value() is not called on an error and the
    // test can go on to report its other checks.
    std::string put(HistoryFiles& files, const std::string& bytes) {
        auto id = files.put(bytes);
        EXPECT_TRUE(id.ok());
        return id ? id.value() : std::string();
    }

    // A run folder as a copy that ended without cleaning up would leave it.
    std::string abandoned_run(const std::string& name, bool with_lock) {
        // The root has to be made first because mkdir creates one level only.
        core::make_directories(root(), 0700);
        const std::string folder = root() + "/" + name;
        ::mkdir(folder.c_str(), 0700);
        // The lock file is present but nobody holds a lock on it, which is how a crash leaves it,
        // since the system drops flock locks when a process ends.
        if (with_lock) write_text(folder + "/.lock", "");
        write_text(folder + "/0123456789abcdef0123456789abcdef", "old version");
        return folder;
    }

    TempDir temp;
};

// An absolute cache folder wins. A relative one is ignored as if unset, and the home folder's
// .cache is used. With neither, the temporary folder serves, and the user number in the name (1000
// gives com.quillet.pdf-1000) keeps users of a shared folder apart.
TEST(HistoryRoot, FollowsTheCacheFolderRules) {
    EXPECT_EQ(core::history_root("/c", "/home/me", "/tmp", 1000), "/c/com.quillet.pdf/history");
    EXPECT_EQ(core::history_root(std::nullopt, "/home/me", "/tmp", 1000), "/home/me/.cache/com.quillet.pdf/history");
    EXPECT_EQ(core::history_root("relative", "/home/me", "/tmp", 1000), "/home/me/.cache/com.quillet.pdf/history");
    EXPECT_EQ(core::history_root(std::nullopt, std::nullopt, "/var/tmp", 1000), "/var/tmp/com.quillet.pdf-1000/history");
}

TEST_F(HistoryFilesTest, KeepsVersionsPrivateAndGivesThemBackByOpaqueIds) {
    ScopedUmask open_umask(0);  // permissions must not depend on the user's umask
    HistoryFiles files(root());
    // Making the object touches no disk. The run folder gets its name with the first put, so an
    // empty string means that no run folder exists yet.
    EXPECT_EQ(files.run_folder(), "");
    EXPECT_FALSE(exists(root())) << "nothing is made before the first version";

    const std::string first = put(files, "%PDF first");
    const std::string second = put(files, std::string("%PDF \0 second", 13));
    EXPECT_TRUE(std::regex_match(first, std::regex("[0-9a-f]{32}"))) << first;
    EXPECT_NE(first, second);
    EXPECT_EQ(files.read(first).value(), "%PDF first");
    EXPECT_EQ(files.read(second).value(), std::string("%PDF \0 second", 13));

    EXPECT_EQ(mode_of(root()), 0700u);
    EXPECT_EQ(mode_of(files.run_folder()), 0700u);
    EXPECT_EQ(mode_of(files.run_folder() + "/" + first), 0600u);
    // rfind with position 0 can match only at the very start, so a result of 0 means that the path
    // begins with this prefix.
    EXPECT_EQ(files.run_folder().rfind(root() + "/run-", 0), 0u) << files.run_folder();
}

TEST_F(HistoryFilesTest, RefusesAnythingButItsOwnIds) {
    write_text(temp / "secret.txt", "not yours");
    HistoryFiles files(root());
    const std::string id = put(files, "kept");
    // Covers paths that lead out of the folder, a full path to a kept version, a well-formed id
    // that was not issued, and near misses of a real one: a slash added, or 31 of its 32
    // characters.
    const std::string refused[] = {
        "",
        ".lock",
        "../../../../secret.txt",
        temp / "secret.txt",
        files.run_folder() + "/" + id,
        "0123456789abcdef0123456789abcdef",
        id + "/",
        id.substr(0, 31),
    };
    for (const std::string& other : refused) {
        EXPECT_FALSE(files.read(other).ok()) << other;
        EXPECT_FALSE(files.open(other).ok()) << other;
        EXPECT_FALSE(files.drop(other).ok()) << other;
    }
    EXPECT_EQ(read_text(temp / "secret.txt"), "not yours");
    // The loop also called drop with the full path of this version, so reading it back shows that
    // no refused call removed it.
    EXPECT_EQ(files.read(id).value(), "kept");
}

TEST_F(HistoryFilesTest, DropRemovesTheFileAndForgetsTheId) {
    HistoryFiles files(root());
    const std::string id = put(files, "kept");
    ASSERT_TRUE(files.drop(id).ok());
    EXPECT_FALSE(exists(files.run_folder() + "/" + id));
    EXPECT_FALSE(files.read(id).ok());
    EXPECT_FALSE(files.drop(id).ok());
    EXPECT_EQ(files.count(), 0u);
}

TEST_F(HistoryFilesTest, AVersionFilledThroughADescriptorIsReadableOnlyWithAllItsBytes) {
    HistoryFiles files(root());
    // begin_put gives an id and an open descriptor, and finish_put with the expected size makes
    // the version readable. Until then the id is known to the caller but cannot be opened.
    auto whole = files.begin_put();
    ASSERT_TRUE(whole.ok());
    EXPECT_FALSE(files.open(whole.value().id).ok()) << "not readable before it is finished";
    ASSERT_EQ(::write(whole.value().fd.get(), "12345", 5), 5);
    EXPECT_TRUE(files.finish_put(whole.value().id, 5).ok());
    EXPECT_EQ(files.read(whole.value().id).value(), "12345");
    EXPECT_FALSE(files.finish_put(whole.value().id, 5).ok()) << "finished once";

    auto cut = files.begin_put();
    ASSERT_TRUE(cut.ok());
    ASSERT_EQ(::write(cut.value().fd.get(), "123", 3), 3);
    // Three bytes are there and five expected, so the put fails and its file is deleted. The count
    // stays at 1, the version finished above.
    EXPECT_FALSE(files.finish_put(cut.value().id, 5).ok());
    EXPECT_FALSE(exists(files.run_folder() + "/" + cut.value().id));
    EXPECT_EQ(files.count(), 1u);
}

TEST_F(HistoryFilesTest, TheEndOfTheRunRemovesItsFolderAndClearForgetsEverything) {
    std::string folder;
    {
        HistoryFiles files(root());
        put(files, "a");
        const std::string b = put(files, "b");
        folder = files.run_folder();
        // clear() empties the folder but leaves .lock, so the run still counts as going and the
        // object stays usable, as the next put shows.
        files.clear();
        EXPECT_EQ(names_in(folder), std::vector<std::string>{".lock"});
        EXPECT_FALSE(files.read(b).ok());
        put(files, "c");
    }
    // The folder goes when files leaves its block, along with version "c", which was put after
    // clear(). The root stays for other runs.
    EXPECT_FALSE(exists(folder));
    EXPECT_TRUE(exists(root()));
}

TEST_F(HistoryFilesTest, AStartRemovesWhatEndedRunsLeftButNotTheFolderOfARunStillGoing) {
    // This run holds its lock inside the same process. flock belongs to each separate opening of a
    // file, so the cleanup meets a held lock even though the holder is its own process.
    HistoryFiles running(root());
    put(running, "in use");
    const std::string crashed = abandoned_run("run-crashed", true);
    const std::string unlocked = abandoned_run("run-nolock", false);
    write_text(root() + "/notes.txt", "not a run");
    ::mkdir((temp / "elsewhere").c_str(), 0700);
    write_text(temp / "elsewhere/keep.pdf", "someone's file");
    // The link has a run's name but leads to a folder without a .lock. If it were followed, that
    // folder would look just like run-nolock and lose its contents.
    ASSERT_EQ(::symlink((temp / "elsewhere").c_str(), (root() + "/run-link").c_str()), 0);

    // The two are run-crashed and run-nolock. The running folder, the plain file and the link are
    // neither removed nor counted.
    EXPECT_EQ(HistoryFiles::remove_stale_runs(root()), 2u);
    EXPECT_FALSE(exists(crashed));
    EXPECT_FALSE(exists(unlocked));
    EXPECT_TRUE(exists(running.run_folder()));
    EXPECT_TRUE(exists(root() + "/notes.txt"));
    EXPECT_EQ(read_text(temp / "elsewhere/keep.pdf"), "someone's file");
}

TEST_F(HistoryFilesTest, ALockHeldElsewhereKeepsItsFolder) {
    const std::string other = abandoned_run("run-other", true);
    const int lock = ::open((other + "/.lock").c_str(), O_RDWR | O_CLOEXEC);
    ASSERT_GE(lock, 0);
    ASSERT_EQ(::flock(lock, LOCK_EX), 0);
    EXPECT_EQ(HistoryFiles::remove_stale_runs(root()), 0u);
    EXPECT_TRUE(exists(other));
    ::close(lock);
    // Closing the only descriptor for that opening released the lock. Nothing else changed, so the
    // lock alone decided the first result.
    EXPECT_EQ(HistoryFiles::remove_stale_runs(root()), 1u);
}

TEST_F(HistoryFilesTest, RefusesARootThatOthersCouldChange) {
    // Someone else's link in place of the folder, and a parent open to everyone.
    const std::string linked = temp / "linked/com.quillet.pdf";
    ::mkdir((temp / "linked").c_str(), 0700);
    ::mkdir((temp / "target").c_str(), 0700);
    ::mkdir(linked.c_str(), 0700);
    // The folders around the link are private (0700), which leaves the link itself as the reason
    // for the refusal.
    ASSERT_EQ(::symlink((temp / "target").c_str(), (linked + "/history").c_str()), 0);
    HistoryFiles through_link(linked + "/history");
    EXPECT_FALSE(through_link.put("x").ok());
    // An empty target means that the refusal came before a run folder or lock was written through
    // the link.
    EXPECT_EQ(names_in(temp / "target"), std::vector<std::string>{});

    // mkdir takes the umask off the requested mode, so the chmod is what really makes the folder
    // 0777. In such a folder any user could rename or replace the history folder.
    const std::string open_parent = temp / "open";
    ::mkdir(open_parent.c_str(), 0777);
    ::chmod(open_parent.c_str(), 0777);
    HistoryFiles under_open(open_parent + "/history");
    EXPECT_FALSE(under_open.put("x").ok());
}

}  // namespace
}  // namespace quillet::testing
