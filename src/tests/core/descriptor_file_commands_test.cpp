// read_file and write_file asked for descriptors: the same checks and sentences as the
// plain commands, a token instead of bytes, and a save that only lands when committed.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "support/host_fixture.h"
#include "support/sample_pdf.h"

namespace quillet::testing {
namespace {

using core::BytesVia;
using core::HandoffPurpose;
using Json = nlohmann::json;

// Adds descriptor-mode calls to the host fixture. A save here takes two write_file calls: the
// first carries only the path and answers a token, the second carries the token and the size and
// commits. The bytes travel between them, through the descriptor taken from the dispatcher's
// handoffs.
class DescriptorFileCommands : public HostFixture {
protected:
    core::IpcReply call_via_descriptor(const std::string& command, const Json& args) {
        core::IpcRequest request{command, args.dump(), false, {}};
        // Without this setting write_file asks for its data argument even when a token is given,
        // as the last test shows.
        request.bytes_via = BytesVia::Descriptor;
        return dispatcher->handle(request);
    }

    // Stages a save of `path`, writes `bytes` through the handed-out descriptor and commits
    // announcing `announced` bytes.
    core::IpcReply save(const std::string& path, const std::string& bytes, std::uint64_t announced) {
        // The checks in this helper are EXPECT, not ASSERT, because gtest's fatal checks can't be
        // used in a function that returns a value.
        const auto staged = call_via_descriptor("write_file", {{"path", path}});
        EXPECT_EQ(staged.status, 200) << staged.body;
        const std::string token = Json::parse(staged.body).at("token");
        auto fd = dispatcher->handoffs().take(token, HandoffPurpose::Write);
        EXPECT_TRUE(fd.ok());
        // Checks what was really written, which may differ from what is announced below; a test
        // can write 7 bytes and announce 8.
        EXPECT_EQ(::write(fd.value().get(), bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
        return call_via_descriptor("write_file", {{"path", path}, {"token", token}, {"size", announced}});
    }
};

TEST_F(DescriptorFileCommands, ReadFileAnswersATokenForTheOpenedFile) {
    const std::string pdf = temp / "sample.pdf";
    write_text(pdf, sample_pdf());
    const std::string expected = read_text(pdf);
    const auto reply = call_via_descriptor("read_file", {{"path", pdf}});
    ASSERT_EQ(reply.status, 200);
    EXPECT_EQ(reply.kind, core::ReplyKind::Json);
    const Json answer = Json::parse(reply.body);
    EXPECT_EQ(answer.at("size"), expected.size());
    auto fd = dispatcher->handoffs().take(answer.at("token").get<std::string>(), HandoffPurpose::Read);
    ASSERT_TRUE(fd.ok());
    // One byte more than expected, so that a file longer than announced would show in the pread
    // count. A buffer of the exact size would hide the surplus.
    std::string got(expected.size() + 1, '\0');
    EXPECT_EQ(::pread(fd.value().get(), got.data(), got.size(), 0), static_cast<ssize_t>(expected.size()));
    // Drops the spare zero byte, which would otherwise make the comparison fail.
    got.resize(expected.size());
    EXPECT_TRUE(got == expected);
}

TEST_F(DescriptorFileCommands, FailuresKeepTheCommandsSentencesAndOpenNothing) {
    ::mkdir((temp / "folder.pdf").c_str(), 0700);
    struct Case {
        const char* command;
        std::string path;
        const char* text;
    };
    // folder.pdf is a directory, so it can be neither read as a file nor replaced by one. The
    // write_file rows fail at the first call, before a token is handed out.
    const Case cases[] = {
        {"read_file", temp / "missing.pdf", "Could not read the file."},
        {"read_file", temp / "folder.pdf", "Could not read the file."},
        {"read_file", "", "Could not read the file."},
        {"write_file", temp / "no folder/x.pdf", "Could not save the file."},
        {"write_file", temp / "folder.pdf", "Could not save the file."},
        {"write_file", "", "Could not save the file."},
    };
    for (const Case& c : cases) {
        const auto reply = call_via_descriptor(c.command, {{"path", c.path}});
        EXPECT_EQ(reply.status, 500) << c.command << " " << c.path;
        EXPECT_EQ(reply.body, json_string(c.text)) << c.command << " " << c.path;
    }
    // A refused request leaves no open handoff behind, and the listing below shows no temporary
    // file either. The "home" entry isn't made by this test.
    EXPECT_EQ(dispatcher->handoffs().pending(), 0u);
    EXPECT_EQ(names_in(temp.path()), (std::vector<std::string>{"folder.pdf", "home"}));
}

TEST_F(DescriptorFileCommands, ABadCommitIsAnArgumentErrorNamingTheArgument) {
    struct Case {
        Json args;
        const char* argument;
    };
    const std::string path = temp / "a.pdf";
    // Each row has one faulty argument, so the expected name is unambiguous. A size must be a
    // non-negative whole JSON number: -1, 1.5 and the string "3" are all refused.
    const Case cases[] = {
        {{{"token", "t"}, {"size", 3}}, "path"},
        {{{"path", path}, {"token", 7}, {"size", 3}}, "token"},
        {{{"path", path}, {"token", "t"}}, "size"},
        {{{"path", path}, {"token", "t"}, {"size", -1}}, "size"},
        {{{"path", path}, {"token", "t"}, {"size", 1.5}}, "size"},
        {{{"path", path}, {"token", "t"}, {"size", "3"}}, "size"},
    };
    for (const Case& c : cases) {
        const auto reply = call_via_descriptor("write_file", c.args);
        // The token "t" was never issued, yet the answer is 400 and not the 500 of a failed save,
        // so argument checks come before the token is looked up.
        EXPECT_EQ(reply.status, 400) << c.args.dump();
        EXPECT_EQ(reply.body, json_string(std::string("Invalid argument `") + c.argument + "` for command write_file."))
            << c.args.dump();
    }
}

TEST_F(DescriptorFileCommands, ACommittedSaveReplacesTheFile) {
    write_text(temp / "doc.pdf", "old");
    // "%PDF new" is 8 bytes long, so the written and announced sizes agree and the commit goes
    // through.
    const auto reply = save(temp / "doc.pdf", "%PDF new", 8);
    EXPECT_EQ(reply.status, 200);
    EXPECT_EQ(reply.body, "null");
    EXPECT_EQ(read_text(temp / "doc.pdf"), "%PDF new");
    EXPECT_EQ(names_in(temp.path()), (std::vector<std::string>{"doc.pdf", "home"}));
}

TEST_F(DescriptorFileCommands, AFailedCommitLeavesTheOldFileAndNoTemporaryFile) {
    struct Case {
        const char* what;
        std::function<core::IpcReply()> commit;
    };
    const std::string target = temp / "doc.pdf";
    // Each commit fails for one reason. "%PDF ne" has 7 bytes against 8 announced; the second
    // token has the right length but is unknown; the read token comes with size 3, the true length
    // of "old", so only its purpose is wrong.
    const Case cases[] = {
        {"bytes missing", [&] { return save(target, "%PDF ne", 8); }},
        {"a token never issued",
         [&] {
             return call_via_descriptor("write_file",
                                        {{"path", target}, {"token", std::string(64, 'f')}, {"size", 0}});
         }},
        {"a read token",
         [&] {
             const auto read = call_via_descriptor("read_file", {{"path", target}});
             const std::string token = Json::parse(read.body).at("token");
             return call_via_descriptor("write_file", {{"path", target}, {"token", token}, {"size", 3}});
         }},
    };
    for (const Case& c : cases) {
        // Restores the old content first, because the read token case opens the target inside
        // commit.
        write_text(target, "old");
        const auto reply = c.commit();
        EXPECT_EQ(reply.status, 500) << c.what;
        EXPECT_EQ(reply.body, json_string("Could not save the file.")) << c.what;
        EXPECT_EQ(read_text(target), "old") << c.what;
        // The staged temporary file must go on failure too, not only when a commit renames or
        // replaces something.
        EXPECT_EQ(names_in(temp.path()), (std::vector<std::string>{"doc.pdf", "home"})) << c.what;
    }
}

TEST_F(DescriptorFileCommands, WithoutTheDescriptorRequestWriteFileStillNeedsItsData) {
    // In a plain call token and size don't stand in for the content, so the missing data argument
    // is what gets named.
    const auto reply = call("write_file", Json{{"path", temp / "a.pdf"}, {"token", "t"}, {"size", 0}}.dump());
    EXPECT_EQ(reply.status, 400);
    EXPECT_EQ(reply.body, json_string("Invalid argument `data` for command write_file."));
}

}  // namespace
}  // namespace quillet::testing
