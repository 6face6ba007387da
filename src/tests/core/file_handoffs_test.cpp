// The one-time tokens behind the fast file path: each is good once, for its own purpose,
// for a limited time, and a save staged under one replaces its target only when the
// whole content arrived. Real files in a temporary folder; a clock the test moves.
#include "file_handoffs.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <set>
#include <string>

#include "support/temp_dir.h"

namespace quillet::testing {
namespace {

using core::FileHandoffs;
using core::HandoffPurpose;
using core::StagedFile;
using core::UniqueFd;
using namespace std::chrono_literals;

// Gives each test its own folder and its own set of handoffs, driven by a clock that stands still
// until the test moves it.
class FileHandoffsTest : public ::testing::Test {
protected:
    // The clock reads the member on each call, so advancing now takes effect at once. A token
    // lasts 30 seconds unclaimed; a claimed save gets 10 minutes.
    FileHandoffsTest() : handoffs([this] { return now; }, core::HandoffLimits{30s, 10min}) {}

    UniqueFd open_read(const std::string& path) { return UniqueFd(::open(path.c_str(), O_RDONLY | O_CLOEXEC)); }

    // Offers a save of the path and hands the staged file over to handoffs, which from then on
    // decides whether it lands or is removed. The path goes along because the finish must name the
    // same target.
    std::string stage(const std::string& path) {
        auto staged = StagedFile::create(path);
        EXPECT_TRUE(staged.ok());
        return handoffs.offer_write(path, std::move(staged.value()));
    }

    // Reads from the descriptor's current position until the end or an error.
    static std::string read_all(int fd) {
        std::string text;
        char chunk[256];
        ssize_t got;
        while ((got = ::read(fd, chunk, sizeof chunk)) > 0) text.append(chunk, static_cast<std::size_t>(got));
        return text;
    }

    // Returns nothing so that ASSERT can be used; a failure there leaves this helper but doesn't
    // stop the calling test.
    static void write_through(const UniqueFd& fd, const std::string& bytes) {
        ASSERT_EQ(::write(fd.get(), bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
    }

    // Only the named files: no temporary file is left beside them.
    void expect_only(std::vector<std::string> names) { EXPECT_EQ(names_in(temp.path()), names); }

    // Declared first so that it is destroyed last: staged files still held by handoffs can be
    // removed while the folder exists. now likewise precedes the handoffs that read it.
    TempDir temp;
    std::chrono::steady_clock::time_point now{};
    FileHandoffs handoffs;
};

TEST_F(FileHandoffsTest, AReadTokenGivesItsFileOnceAndOnlyForReading) {
    write_text(temp / "a.pdf", "%PDF-1.7 content");
    const std::string token = handoffs.offer_read(open_read(temp / "a.pdf"));
    // Claiming a read token removes it and passes the descriptor to the caller, so the second
    // claim fails and nothing stays pending.
    auto first = handoffs.take(token, HandoffPurpose::Read);
    ASSERT_TRUE(first.ok());
    EXPECT_EQ(read_all(first.value().get()), "%PDF-1.7 content");
    EXPECT_FALSE(handoffs.take(token, HandoffPurpose::Read).ok());
    EXPECT_EQ(handoffs.pending(), 0u);
}

TEST_F(FileHandoffsTest, TokensAreLongRandomAndDistinct) {
    write_text(temp / "a.pdf", "x");
    // A set drops repeats, so 50 entries at the end mean 50 different tokens. All of them are
    // outstanding at once, since none is claimed.
    std::set<std::string> seen;
    for (int i = 0; i < 50; ++i) {
        const std::string token = handoffs.offer_read(open_read(temp / "a.pdf"));
        EXPECT_EQ(token.size(), 64u);
        EXPECT_EQ(token.find_first_not_of("0123456789abcdef"), std::string::npos);
        seen.insert(token);
    }
    EXPECT_EQ(seen.size(), 50u);
}

TEST_F(FileHandoffsTest, MisuseSpendsTheToken) {
    write_text(temp / "a.pdf", "x");
    struct Case {
        const char* what;
        // Returns whether the misuse succeeded, so false is the right answer in each case.
        std::function<bool(const std::string& read_token, const std::string& write_token)> misuse;
    };
    const Case cases[] = {
        {"read token claimed for writing",
         [&](const std::string& r, const std::string&) { return handoffs.take(r, HandoffPurpose::Write).ok(); }},
        {"write token claimed for reading",
         [&](const std::string&, const std::string& w) { return handoffs.take(w, HandoffPurpose::Read).ok(); }},
        {"write token claimed twice",
         [&](const std::string&, const std::string& w) {
             return handoffs.take(w, HandoffPurpose::Write).ok() && handoffs.take(w, HandoffPurpose::Write).ok();
         }},
        {"read token used to finish a save",
         [&](const std::string& r, const std::string&) { return handoffs.finish_write(r, temp / "a.pdf", 0).ok(); }},
    };
    for (const Case& c : cases) {
        // Drops what the previous case left, so the pending count below covers only this case's
        // two tokens.
        handoffs.clear();
        const std::string read_token = handoffs.offer_read(open_read(temp / "a.pdf"));
        const std::string write_token = stage(temp / "a.pdf");
        EXPECT_FALSE(c.misuse(read_token, write_token)) << c.what;
        // Two tokens were offered and one was misused. The refusal itself must spend it, leaving
        // one.
        EXPECT_EQ(handoffs.pending(), 1u) << c.what;
        // The other token is untouched; the misused one is gone for good.
        const bool read_alive = handoffs.take(read_token, HandoffPurpose::Read).ok();
        const bool write_alive = handoffs.take(write_token, HandoffPurpose::Write).ok();
        // Two unequal bools mean that exactly one of the claims worked.
        EXPECT_NE(read_alive, write_alive) << c.what;
    }
    // A write token claimed just above still owns its staged file, which would otherwise show up
    // in the listing.
    handoffs.clear();
    expect_only({"a.pdf"});
}

TEST_F(FileHandoffsTest, AFillTokenLendsItsFileForWritingOnceAndOnlyFinishesAsAFill) {
    const int fd = ::open((temp / "fill").c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    ASSERT_GE(fd, 0);
    const std::string token = handoffs.offer_fill(UniqueFd(fd));
    // Finishing before the file was lent out fails and also spends the token, so nothing is
    // pending afterwards.
    EXPECT_FALSE(handoffs.finish_fill(token).ok()) << "nothing was written yet";
    EXPECT_EQ(handoffs.pending(), 0u);

    // Each attempt opens the file again, because the offered descriptor belongs to the token and
    // is given up with it.
    const std::string again = handoffs.offer_fill(UniqueFd(::open((temp / "fill").c_str(), O_RDWR | O_CLOEXEC)));
    auto lent = handoffs.take(again, HandoffPurpose::Write);
    ASSERT_TRUE(lent.ok());
    write_through(lent.value(), "filled");
    // The path is right and "filled" is 6 bytes long, so only the kind of token can cause the
    // refusal.
    EXPECT_FALSE(handoffs.finish_write(again, temp / "fill", 6).ok()) << "a fill is not a save";

    const std::string third = handoffs.offer_fill(UniqueFd(::open((temp / "fill").c_str(), O_RDWR | O_CLOEXEC)));
    ASSERT_TRUE(handoffs.take(third, HandoffPurpose::Write).ok());
    EXPECT_FALSE(handoffs.take(third, HandoffPurpose::Write).ok()) << "claimed once";
    const std::string fourth = handoffs.offer_fill(UniqueFd(::open((temp / "fill").c_str(), O_RDWR | O_CLOEXEC)));
    ASSERT_TRUE(handoffs.take(fourth, HandoffPurpose::Write).ok());
    // No bytes were written under this token. Finishing a fill takes no size, so being claimed is
    // enough.
    EXPECT_TRUE(handoffs.finish_fill(fourth).ok());
    EXPECT_FALSE(handoffs.finish_fill(fourth).ok()) << "spent";
    // The text came from the second token, whose finish was refused. A fill writes directly into
    // its file, so a refusal doesn't undo the bytes, unlike a staged save.
    EXPECT_EQ(read_text(temp / "fill"), "filled");

    const std::string staged = stage(temp / "doc.pdf");
    // The refusal also discards the staged file, which is why only "fill" is left.
    EXPECT_FALSE(handoffs.finish_fill(staged).ok()) << "a save is not a fill";
    expect_only({"fill"});
}

TEST_F(FileHandoffsTest, UnknownTokensAreRefused) {
    // An empty token, a short one, and one with the length and alphabet of a real token.
    for (const std::string& token : std::vector<std::string>{"", "0", std::string(64, 'a')}) {
        EXPECT_FALSE(handoffs.take(token, HandoffPurpose::Read).ok()) << token;
        EXPECT_FALSE(handoffs.finish_write(token, temp / "a.pdf", 0).ok()) << token;
        EXPECT_FALSE(handoffs.finish_fill(token).ok()) << token;
    }
}

TEST_F(FileHandoffsTest, AnUnclaimedTokenExpires) {
    write_text(temp / "a.pdf", "x");
    const std::string early = handoffs.offer_read(open_read(temp / "a.pdf"));
    // One second short of the limit, so the claim still works.
    now += 29s;
    ASSERT_TRUE(handoffs.take(early, HandoffPurpose::Read).ok());

    const std::string late = handoffs.offer_read(open_read(temp / "a.pdf"));
    const std::string staged = stage(temp / "b.pdf");
    // Exactly the limit: a token is already expired when 30 seconds have passed, not only after
    // that.
    now += 30s;
    EXPECT_FALSE(handoffs.take(late, HandoffPurpose::Read).ok());
    EXPECT_FALSE(handoffs.take(staged, HandoffPurpose::Write).ok());
    // The expired save took its temporary file with it, and b.pdf was never created.
    expect_only({"a.pdf"});
}

TEST_F(FileHandoffsTest, AClaimedSaveHasLongerToFinishButNotForever) {
    write_text(temp / "doc.pdf", "old");
    const std::string token = stage(temp / "doc.pdf");
    // Within the 30 seconds for claiming; from the claim on, the longer limit applies.
    now += 20s;
    auto fd = handoffs.take(token, HandoffPurpose::Write);
    ASSERT_TRUE(fd.ok());
    write_through(fd.value(), "new content");
    // The full 10 minutes after the claim have run out, although all 11 bytes were written and the
    // descriptor is still open.
    now += 10min;
    // Removes expired entries without anyone presenting their token, so an abandoned save doesn't
    // keep its file.
    handoffs.drop_expired();
    EXPECT_EQ(handoffs.pending(), 0u);
    EXPECT_FALSE(handoffs.finish_write(token, temp / "doc.pdf", 11).ok());
    EXPECT_EQ(read_text(temp / "doc.pdf"), "old");
    expect_only({"doc.pdf"});
}

TEST_F(FileHandoffsTest, AFinishedSaveReplacesTheTargetKeepingItsPermissions) {
    write_text(temp / "doc.pdf", "old");
    ::chmod((temp / "doc.pdf").c_str(), 0640);
    const std::string token = stage(temp / "doc.pdf");
    auto fd = handoffs.take(token, HandoffPurpose::Write);
    ASSERT_TRUE(fd.ok());
    EXPECT_EQ(read_text(temp / "doc.pdf"), "old");  // nothing changes before the commit
    write_through(fd.value(), "new content");
    fd.value().reset();
    // Far beyond the 30 seconds for an unclaimed token but inside the 10 minutes for a claimed
    // one.
    now += 9min;
    ASSERT_TRUE(handoffs.finish_write(token, temp / "doc.pdf", 11).ok());
    EXPECT_EQ(read_text(temp / "doc.pdf"), "new content");
    // The staged file is a new one, so the target's 0640 has to be carried over to it.
    EXPECT_EQ(mode_of(temp / "doc.pdf"), 0640u);
    expect_only({"doc.pdf"});
    EXPECT_FALSE(handoffs.finish_write(token, temp / "doc.pdf", 11).ok());  // spent
}

TEST_F(FileHandoffsTest, AnUnfinishedOrMismatchedSaveLeavesTheTargetAsItWas) {
    struct Case {
        const char* what;
        bool claim;
        std::string written;
        std::string finish_path;  // relative to temp
        std::uint64_t announced;
    };
    // The sizes are 7 and then 12 bytes against 11 announced. The unclaimed save announces 0,
    // which matches its empty staged file, so only the missing claim is wrong. The last row is
    // complete but names a different target.
    const Case cases[] = {
        {"stopped part-way", true, "new con", "doc.pdf", 11},
        {"more bytes than announced", true, "new content!", "doc.pdf", 11},
        {"never claimed", false, "", "doc.pdf", 0},
        {"finished for another file", true, "new content", "other.pdf", 11},
    };
    for (const Case& c : cases) {
        write_text(temp / "doc.pdf", "old");
        const std::string token = stage(temp / "doc.pdf");
        if (c.claim) {
            auto fd = handoffs.take(token, HandoffPurpose::Write);
            ASSERT_TRUE(fd.ok()) << c.what;
            write_through(fd.value(), c.written);
        }
        EXPECT_FALSE(handoffs.finish_write(token, temp / c.finish_path, c.announced).ok()) << c.what;
        EXPECT_EQ(read_text(temp / "doc.pdf"), "old") << c.what;
        // Also shows that other.pdf was not created by the save that named it.
        expect_only({"doc.pdf"});
    }
}

TEST_F(FileHandoffsTest, ClearingAndDestroyingRemoveStagedFiles) {
    write_text(temp / "doc.pdf", "old");
    // The token is ignored on purpose of the check below: the staged file lives in handoffs, not
    // with the token's holder.
    stage(temp / "doc.pdf");
    // The target and the temporary file staged beside it.
    EXPECT_EQ(names_in(temp.path()).size(), 2u);
    handoffs.clear();
    expect_only({"doc.pdf"});
    {
        // Lives only in this block, so leaving it runs the destructor, which must remove the
        // staged file without a call to clear.
        FileHandoffs scoped;
        auto staged = StagedFile::create(temp / "new.pdf");
        ASSERT_TRUE(staged.ok());
        scoped.offer_write(temp / "new.pdf", std::move(staged.value()));
        // doc.pdf and the temporary file; new.pdf itself doesn't exist before a commit.
        EXPECT_EQ(names_in(temp.path()).size(), 2u);
    }
    expect_only({"doc.pdf"});
}

}  // namespace
}  // namespace quillet::testing
