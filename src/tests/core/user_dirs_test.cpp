/*
 * Checks how settings, install-id and runtime folders are derived from environment values, and how
 * the runtime folder is prepared on disk. The path rules run as tables of plain inputs, so they
 * touch neither the real environment nor the file system. The runtime folder tests work on real
 * files below a temporary root. The last tests set process variables and go through from_process,
 * joining the environment to the same path rules.
 */
#include "user_dirs.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "host_environment.h"
#include "support/scoped_process_state.h"
#include "support/temp_dir.h"

namespace quillet::core {
namespace {

using testing::mode_of;
using testing::TempDir;

// An XDG value counts only when it is an absolute path: "relative/cfg" and "" both fall back to
// .config under the home. A trailing slash is not doubled, and without an absolute home or XDG
// path there is no folder at all.
TEST(UserDirs, SettingsFolderFollowsXdgConfigHome) {
    const struct {
        std::optional<std::string> home;
        std::optional<std::string> xdg_config_home;
        std::optional<std::string> expected;
    } cases[] = {
        {"/home/ann", std::nullopt, "/home/ann/.config/com.quillet.pdf"},
        {"/home/ann/", std::nullopt, "/home/ann/.config/com.quillet.pdf"},
        {"/home/ann", "/cfg", "/cfg/com.quillet.pdf"},
        {"/home/ann", "/cfg/", "/cfg/com.quillet.pdf"},
        {"/home/ann", "relative/cfg", "/home/ann/.config/com.quillet.pdf"},
        {"/home/ann", "", "/home/ann/.config/com.quillet.pdf"},
        {std::nullopt, "/cfg", "/cfg/com.quillet.pdf"},
        {std::nullopt, std::nullopt, std::nullopt},
        {"relative-home", std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        UserDirInputs in;
        in.home = c.home;
        in.xdg_config_home = c.xdg_config_home;
        // An unset value prints as "-", which keeps it apart from an empty one in a failure
        // message.
        EXPECT_EQ(settings_dir(in), c.expected) << c.home.value_or("-") << " " << c.xdg_config_home.value_or("-");
    }
}

// Unlike the settings folder, this one always has an answer: with neither variable set it goes
// below the temporary folder, and an empty temporary folder means /tmp.
TEST(UserDirs, InstallIdFolderFollowsXdgDataHomeThenTheTemporaryFolder) {
    const struct {
        std::optional<std::string> home;
        std::optional<std::string> xdg_data_home;
        std::string temp;
        std::string expected;
    } cases[] = {
        {"/home/ann", std::nullopt, "/tmp", "/home/ann/.local/share/Quillet PDF"},
        {"/home/ann", "/data", "/tmp", "/data/Quillet PDF"},
        {"/home/ann", "data", "/tmp", "/home/ann/.local/share/Quillet PDF"},
        {std::nullopt, std::nullopt, "/var/tmp", "/var/tmp/Quillet PDF"},
        {std::nullopt, std::nullopt, "", "/tmp/Quillet PDF"},
    };
    for (const auto& c : cases) {
        UserDirInputs in;
        in.home = c.home;
        in.xdg_data_home = c.xdg_data_home;
        in.temp_dir = c.temp;
        EXPECT_EQ(install_id_dir(in), c.expected);
    }
}

// A usable XDG_RUNTIME_DIR is taken as it is, with no subfolder added. Only the fallback carries
// the user id, so that users sharing /tmp get different folders: uid 42 gives
// /tmp/com.quillet.pdf-42.
TEST(UserDirs, RuntimeFolderIsXdgRuntimeDirOrAPerUserFolder) {
    const struct {
        std::optional<std::string> xdg_runtime_dir;
        unsigned uid;
        std::string expected;
    } cases[] = {
        {"/run/user/1000", 1000, "/run/user/1000"},
        {"/run/user/1000/", 1000, "/run/user/1000"},
        {std::nullopt, 1000, "/tmp/com.quillet.pdf-1000"},
        {"run/user/1000", 42, "/tmp/com.quillet.pdf-42"},
    };
    for (const auto& c : cases) {
        UserDirInputs in;
        in.xdg_runtime_dir = c.xdg_runtime_dir;
        EXPECT_EQ(runtime_dir_path(in, c.uid), c.expected);
    }
}

// Moves the fallback root from /tmp into a temporary folder. `folder` is only the expected path;
// nothing exists there until a test or prepare_runtime_dir creates it.
class RuntimeFallback : public ::testing::Test {
protected:
    RuntimeFallback() {
        in.runtime_fallback_root = temp.path();
        folder = runtime_dir_path(in, ::getuid());
    }
    TempDir temp;
    UserDirInputs in;
    std::string folder;
};

TEST_F(RuntimeFallback, IsCreatedPrivate) {
    auto prepared = prepare_runtime_dir(in);
    ASSERT_TRUE(prepared.ok()) << prepared.error().message;
    EXPECT_EQ(prepared.value(), folder);
    EXPECT_EQ(mode_of(folder), 0700u);
}

// The separate chmod is needed because mkdir's mode is cut by the umask, so mkdir alone might not
// give 0777.
TEST_F(RuntimeFallback, AnOpenFolderOfOursIsTightened) {
    ::mkdir(folder.c_str(), 0700);
    ::chmod(folder.c_str(), 0777);
    ASSERT_TRUE(prepare_runtime_dir(in).ok());
    EXPECT_EQ(mode_of(folder), 0700u);
}

// Each case puts something else at the same path, so the previous one has to be unlinked first.
TEST_F(RuntimeFallback, RefusesALinkAFileOrSomeoneElsesFolder) {
    ::mkdir((temp / "elsewhere").c_str(), 0700);
    // The link leads to a private folder of our own, so a check that followed it would find
    // nothing wrong; the link itself must be noticed.
    ASSERT_EQ(::symlink((temp / "elsewhere").c_str(), folder.c_str()), 0);
    EXPECT_FALSE(prepare_runtime_dir(in).ok()) << "a planted link";
    ::unlink(folder.c_str());

    testing::write_text(folder, "");
    EXPECT_FALSE(prepare_runtime_dir(in).ok()) << "a file";
    ::unlink(folder.c_str());

    // Giving a folder to another user takes root, so other users skip this case. Its mode is 0700,
    // which leaves the owner as the only objection.
    if (::getuid() == 0) {
        ::mkdir(folder.c_str(), 0700);
        ASSERT_EQ(::chown(folder.c_str(), 65534, 65534), 0);
        EXPECT_FALSE(prepare_runtime_dir(in).ok()) << "another user's folder";
    }
}

// XDG_DATA_HOME is unset on purpose: the install-id folder then has to come from HOME while the
// settings folder comes from XDG_CONFIG_HOME.
TEST(HostEnvironmentFromProcess, ReadsArgumentsAndXdgVariables) {
    testing::ScopedEnv home("HOME", "/home/ann");
    testing::ScopedEnv config("XDG_CONFIG_HOME", "/cfg");
    testing::ScopedEnv data("XDG_DATA_HOME", std::nullopt);
    char program[] = "/usr/bin/quillet-pdf";
    char file[] = "My File.PDF";
    char* argv[] = {program, file, nullptr};
    const HostEnvironment env = HostEnvironment::from_process(2, argv);
    EXPECT_EQ(env.argv, (std::vector<std::string>{"/usr/bin/quillet-pdf", "My File.PDF"}));
    EXPECT_EQ(env.config_dir, "/cfg/com.quillet.pdf");
    EXPECT_EQ(env.install_id_dir, "/home/ann/.local/share/Quillet PDF");
}

TEST(HostEnvironmentFromProcess, FindsTheHomeFolderWithoutHome) {
    testing::ScopedEnv home("HOME", std::nullopt);
    // A value left over from the caller's environment would take precedence over the home folder
    // and break the comparison below.
    testing::ScopedEnv config("XDG_CONFIG_HOME", std::nullopt);
    const UserDirInputs in = UserDirInputs::from_process();
    ASSERT_TRUE(in.home.has_value()) << "the password database knows every user's home";
    EXPECT_EQ(settings_dir(in), *in.home + "/.config/com.quillet.pdf");
}

}  // namespace
}  // namespace quillet::core
