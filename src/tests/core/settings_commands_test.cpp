/*
 * Calls the config_get and config_set commands through the fixture and compares each reply's
 * status and body with the file on disk. Settings pass through as plain text: a set writes the
 * decoded `data` string and a get returns that string as JSON text, with no check of what it
 * holds. The fixture's `home` and `env.config_dir` decide where the file lies. A test that drops
 * the folder calls restart() before its next command.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "support/host_fixture.h"

namespace quillet::testing {
namespace {

class SettingsCommands : public HostFixture {
protected:
    std::string settings_file() const { return *env.config_dir + "/client.json"; }
    // Both mkdir results are ignored, so a test may call this again when the folders exist. It
    // needs `env.config_dir` to be set, and makes just the two levels under `home`.
    void store(const std::string& text) {
        ::mkdir((home + "/.config").c_str(), 0700);
        ::mkdir(env.config_dir->c_str(), 0700);
        write_text(settings_file(), text);
    }
};

TEST_F(SettingsCommands, TheFolderIsTheXdgConfigFolderOfTheProduct) {
    EXPECT_EQ(env.config_dir, home + "/.config/com.quillet.pdf");
}

TEST_F(SettingsCommands, GetGivesEmptyObjectTextWhenThereIsNothingUsable) {
    EXPECT_EQ(call("config_get").body, json_string("{}")) << "before any setting was saved";

    // The byte E9 starts a multi-byte sequence in UTF-8, but a space follows it, so the text is
    // invalid although the rest is plain ASCII.
    store("caf\xE9 {\"a\":1}");
    EXPECT_EQ(call("config_get").body, json_string("{}")) << "not UTF-8";

    ::unlink(settings_file().c_str());
    ::mkdir(settings_file().c_str(), 0700);
    // A folder now stands at the file's path. Reading it fails for root too, which taking away
    // permission bits would not achieve.
    EXPECT_EQ(call("config_get").body, json_string("{}")) << "unreadable";

    env.config_dir.reset();
    restart();
    const auto reply = call("config_get");
    EXPECT_EQ(reply.status, 200);
    EXPECT_EQ(reply.body, json_string("{}")) << "folder unknown";
}

TEST_F(SettingsCommands, GetReturnsTheTextAsStoredWithoutParsingIt) {
    // The second text is not valid JSON and the third has curly quotes and a final newline; a get
    // that parsed or trimmed would change or lose them.
    for (const std::string& text : std::vector<std::string>{"{\"railOpen\":false}", "{ broken json", "{\"name\":\"\xE2\x80\x9Cx\xE2\x80\x9D\"}\n"}) {
        store(text);
        const auto reply = call("config_get");
        EXPECT_EQ(reply.status, 200);
        EXPECT_EQ(reply.body, json_string(text));
    }
}

TEST_F(SettingsCommands, FirstSetCreatesTheFoldersAndExactlyTheText) {
    // `data` is a JSON string that itself holds JSON. Its escapes are decoded once, so the file
    // gets {"railOpen":false} without the backslashes.
    const auto reply = call("config_set", R"({"data":"{\"railOpen\":false}"})");
    EXPECT_EQ(reply.status, 200);
    EXPECT_EQ(reply.body, "null");
    EXPECT_EQ(read_text(settings_file()), R"({"railOpen":false})");
    EXPECT_EQ(call("config_get").body, json_string(R"({"railOpen":false})"));
}

TEST_F(SettingsCommands, SetReplacesTheWholeFile) {
    store(R"({"recents":[{"path":"/a.pdf"}],"railOpen":true})");
    ASSERT_EQ(call("config_set", R"({"data":"{}"})").status, 200);
    EXPECT_EQ(read_text(settings_file()), "{}");
    // The listing also shows that no temporary or backup file stays beside the settings.
    EXPECT_EQ(names_in(*env.config_dir), std::vector<std::string>{"client.json"});
}

TEST_F(SettingsCommands, SetFailsWithItsSentenceWhenNothingCanBeSaved) {
    // With a plain file at `.config` no folder can be made below it, whatever rights the user has.
    write_text(home + "/.config", "a file where the folder should be");
    auto reply = call("config_set", R"({"data":"{}"})");
    EXPECT_EQ(reply.status, 500);
    EXPECT_EQ(reply.body, json_string("Could not save settings."));

    env.config_dir.reset();
    restart();
    reply = call("config_set", R"({"data":"{}"})");
    EXPECT_EQ(reply.status, 500);
    EXPECT_EQ(reply.body, json_string("Could not save settings."));
}

TEST_F(SettingsCommands, SetNeedsTextData) {
    for (const char* args : {"{}", R"({"data":{"railOpen":false}})", R"({"data":null})", R"({"data":7})"}) {
        const auto reply = call("config_set", args);
        EXPECT_EQ(reply.status, 400) << args;
        EXPECT_EQ(reply.body, json_string("Invalid argument `data` for command config_set.")) << args;
    }
    // A set that reached the saving step would have created this folder, as the first-set test
    // shows.
    EXPECT_FALSE(exists(*env.config_dir)) << "rejected before any work";
}

}  // namespace
}  // namespace quillet::testing
