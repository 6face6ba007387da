/*
 * Covers making a random version 4 UUID and keeping one as the install id in a small file. The
 * stored text is read first and wins if anything is left after trimming. Otherwise a new UUID is
 * made and written, and if that write fails the caller still gets an id.
 */
#include "install_id.h"

#include <gtest/gtest.h>

#include <regex>
#include <set>

#include "support/temp_dir.h"

namespace quillet::core {
namespace {

using testing::read_text;
using testing::TempDir;
using testing::write_text;

// The fixed 4 is the UUID version. The group after it starts with 8, 9, a or b because its top two
// bits must be 10.
const std::regex kUuidV4("^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$");

TEST(NewUuidV4, IsAFreshLowerCaseVersion4Uuid) {
    std::set<std::string> seen;
    for (int i = 0; i < 1000; ++i) {
        const std::string id = new_uuid_v4();
        ASSERT_TRUE(std::regex_match(id, kUuidV4)) << id;
        seen.insert(id);
    }
    EXPECT_EQ(seen.size(), 1000u);
}

TEST(GetInstallId, MadeOnFirstNeedInMissingFoldersAndThenKept) {
    TempDir temp;
    const std::string folder = temp / "data/Quillet PDF";
    const std::string id = get_install_id(folder);
    EXPECT_TRUE(std::regex_match(id, kUuidV4)) << id;
    EXPECT_EQ(read_text(folder + "/install-id"), id) << "written whole, without a line end";
    EXPECT_EQ(get_install_id(folder), id);
}

TEST(GetInstallId, StoredTextDecides) {
    // Only surrounding white space is dropped, and what remains need not look like a UUID:
    // "word\n" gives the id "word" while the file keeps its line end. Blank or empty text counts
    // as no id.
    const struct {
        const char* stored;
        const char* expected_id;  // nullptr: a new UUID replaces the stored text
    } cases[] = {
        {"word\n", "word"},
        {"  6f1c2a9e-0000-4000-8000-00000000abcd\r\n", "6f1c2a9e-0000-4000-8000-00000000abcd"},
        {"NOT-A-UUID at all", "NOT-A-UUID at all"},
        {" \n\t\r ", nullptr},
        {"", nullptr},
    };
    for (const auto& c : cases) {
        TempDir temp;
        write_text(temp / "install-id", c.stored);
        const std::string id = get_install_id(temp.path());
        if (c.expected_id != nullptr) {
            EXPECT_EQ(id, c.expected_id);
            EXPECT_EQ(read_text(temp / "install-id"), c.stored) << "a usable id is never rewritten";
        } else {
            EXPECT_TRUE(std::regex_match(id, kUuidV4)) << id;
            EXPECT_EQ(read_text(temp / "install-id"), id);
        }
    }
}

TEST(GetInstallId, NeverFailsWhenNothingCanBeWritten) {
    TempDir temp;
    write_text(temp / "blocker", "a file where the folder should be");
    // A regular file stands where a parent folder is needed, so creation fails even for root,
    // which a permission change would not ensure.
    const std::string folder = temp / "blocker/Quillet PDF";
    const std::string first = get_install_id(folder);
    const std::string second = get_install_id(folder);
    EXPECT_TRUE(std::regex_match(first, kUuidV4));
    EXPECT_TRUE(std::regex_match(second, kUuidV4));
    // With nothing stored, each call makes its own id, so the id is not stable in this state.
    EXPECT_NE(first, second);
}

}  // namespace
}  // namespace quillet::core
