// history_put, history_get and history_drop through the dispatcher: ids in, ids out, the bytes
// in the messages or through descriptors, and one sentence for every failure.
#include "history_commands.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "support/host_fixture.h"

namespace quillet::testing {
namespace {

using core::BytesVia;
using core::HandoffPurpose;
using Json = nlohmann::json;

// Fixture that adds the history commands to the host's dispatcher, backed by real files under the
// temporary folder. As a member of the derived class, files is destroyed before the base's temp,
// so its cleanup still finds the folder in place.
class HistoryCommands : public HostFixture {
protected:
    HistoryCommands() : files(temp / "cache/history") {
        core::register_history_commands(*dispatcher, files, dispatcher->handoffs());
    }

    // Sends the same command and arguments as a plain call but asks for the bytes to travel
    // through a descriptor. Replies then carry a token, and the tests redeem it at
    // dispatcher->handoffs().
    core::IpcReply via_descriptor(const std::string& command, const Json& args) {
        core::IpcRequest request{command, args.dump(), false, {}};
        request.bytes_via = BytesVia::Descriptor;
        return dispatcher->handle(request);
    }

    // Takes the one-call route: the bytes go along with the request and the reply already holds
    // the id of a finished version.
    std::string put_plain(const std::string& bytes) {
        const auto reply = call_raw("history_put", "{}", bytes);
        EXPECT_EQ(reply.status, 200) << reply.body;
        return Json::parse(reply.body).at("id");
    }

    // Begins a put, writes `bytes` through the handed-out descriptor, commits announcing `announced`.
    core::IpcReply put_via_descriptor(const std::string& bytes, std::uint64_t announced) {
        // Empty arguments open the put and give only a token, with no id yet. The id arrives with
        // the commit.
        const auto begun = via_descriptor("history_put", Json::object());
        EXPECT_EQ(begun.status, 200) << begun.body;
        const std::string token = Json::parse(begun.body).at("token");
        // Stands in for the web process, which would receive this descriptor. The purpose has to
        // match the one the token was issued for.
        auto fd = dispatcher->handoffs().take(token, HandoffPurpose::Write);
        EXPECT_TRUE(fd.ok());
        EXPECT_EQ(::write(fd.value().get(), bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
        // The token turns this second call of the same command into the commit. The announced size
        // is a separate parameter so that a test can claim a length other than the one written.
        return via_descriptor("history_put", {{"token", token}, {"size", announced}});
    }

    core::HistoryFiles files;
};

TEST_F(HistoryCommands, KeepGiveBackAndForgetAVersionInTheMessages) {
    const std::string bytes("%PDF-1.7\n\0\xff binary", 19);
    const std::string id = put_plain(bytes);
    const auto got = call("history_get", string_arg("id", id));
    ASSERT_EQ(got.status, 200);
    EXPECT_EQ(got.kind, core::ReplyKind::Bytes);
    // Compared inside EXPECT_TRUE, so a failure does not print the raw bytes.
    EXPECT_TRUE(got.body == bytes);

    EXPECT_EQ(call("history_drop", string_arg("id", id)).body, "null");
    const auto gone = call("history_get", string_arg("id", id));
    EXPECT_EQ(gone.status, 500);
    EXPECT_EQ(gone.body, json_string(core::kReadVersionError));
    const auto again = call("history_drop", string_arg("id", id));
    // A second drop is an error and not a silent success, and it has its own sentence, different
    // from the one for a failed read.
    EXPECT_EQ(again.status, 500);
    EXPECT_EQ(again.body, json_string(core::kUnknownVersionError));
}

TEST_F(HistoryCommands, TakesBytesAsAJsonArrayToo) {
    // The numbers are byte values: 37, 80, 68 and 70 are the characters %PDF. The result is read
    // from files directly, so this does not depend on history_get.
    const auto reply = call("history_put", R"({"data":[37,80,68,70]})");
    ASSERT_EQ(reply.status, 200) << reply.body;
    EXPECT_EQ(files.read(Json::parse(reply.body).at("id").get<std::string>()).value(), "%PDF");
}

TEST_F(HistoryCommands, PathsAndStrangersAreUnknownIds) {
    write_text(temp / "secret.pdf", "someone's file");
    const std::string id = put_plain("kept");
    // Even the full path of a version that is really kept is refused, because only the bare id
    // counts. The lock file lies in the run folder too but was not handed out as an id.
    for (const std::string& other : {std::string(temp / "secret.pdf"), std::string("../../secret.pdf"),
                                    files.run_folder() + "/" + id, std::string(".lock"), std::string("")}) {
        const auto got = call("history_get", string_arg("id", other));
        EXPECT_EQ(got.status, 500) << other;
        EXPECT_EQ(got.body, json_string(core::kReadVersionError)) << other;
        EXPECT_EQ(via_descriptor("history_get", {{"id", other}}).status, 500) << other;
        EXPECT_EQ(call("history_drop", string_arg("id", other)).status, 500) << other;
    }
    EXPECT_EQ(read_text(temp / "secret.pdf"), "someone's file");
    // The refused descriptor reads must not leave an offered token waiting either.
    EXPECT_EQ(dispatcher->handoffs().pending(), 0u);
}

// Bad arguments answer 400 and name the argument between backticks, while a well-typed id that is
// unknown answers 500. The value 256 is one more than a byte can hold, and an id of null is
// refused just like a number.
TEST_F(HistoryCommands, IllTypedArgumentsAreRefusedByName) {
    struct Case {
        const char* command;
        const char* args;
        const char* argument;
    };
    const Case cases[] = {
        {"history_get", "{}", "id"},
        {"history_get", R"({"id":7})", "id"},
        {"history_drop", R"({"id":null})", "id"},
        {"history_put", "{}", "data"},
        {"history_put", R"({"data":[256]})", "data"},
    };
    for (const Case& c : cases) {
        const auto reply = call(c.command, c.args);
        EXPECT_EQ(reply.status, 400) << c.command << " " << c.args;
        EXPECT_NE(reply.body.find(std::string("`") + c.argument + "`"), std::string::npos) << reply.body;
    }
}

TEST_F(HistoryCommands, ThroughDescriptorsAVersionIsWrittenAndReadBackByTheWebProcess) {
    const std::string bytes(200000, 'q');
    const auto committed = put_via_descriptor(bytes, bytes.size());
    ASSERT_EQ(committed.status, 200) << committed.body;
    const std::string id = Json::parse(committed.body).at("id");

    const auto offered = via_descriptor("history_get", {{"id", id}});
    ASSERT_EQ(offered.status, 200) << offered.body;
    const Json answer = Json::parse(offered.body);
    // The size comes with the token, so the reader knows how many bytes to expect before it
    // touches the descriptor.
    EXPECT_EQ(answer.at("size"), bytes.size());
    auto fd = dispatcher->handoffs().take(answer.at("token").get<std::string>(), HandoffPurpose::Read);
    ASSERT_TRUE(fd.ok());
    std::string got(bytes.size(), '\0');
    // pread starts at offset 0 whatever position the descriptor has, so the check does not depend
    // on where the host left it.
    EXPECT_EQ(::pread(fd.value().get(), got.data(), got.size(), 0), static_cast<ssize_t>(bytes.size()));
    EXPECT_TRUE(got == bytes);
}

TEST_F(HistoryCommands, ACommitThatDoesNotMatchKeepsNothing) {
    // Five bytes are written and nine announced, as when a writer stops early. The commit must
    // fail and also delete the partial version, which leaves only the lock in the run folder.
    const auto cut = put_via_descriptor("12345", 9);
    EXPECT_EQ(cut.status, 500);
    EXPECT_EQ(cut.body, json_string(core::kKeepVersionError));
    EXPECT_EQ(names_in(files.run_folder()), std::vector<std::string>{".lock"});

    // A token that was not handed out gets the same sentence as a short write, so the caller has
    // one failure to handle.
    const auto stranger = via_descriptor("history_put", {{"token", "not-a-token"}, {"size", 1}});
    EXPECT_EQ(stranger.status, 500);
    EXPECT_EQ(stranger.body, json_string(core::kKeepVersionError));
    EXPECT_EQ(files.count(), 0u);
}

TEST_F(HistoryCommands, AReadTokenCannotCommitAPut) {
    const std::string id = put_plain("kept");
    const auto offered = via_descriptor("history_get", {{"id", id}});
    const std::string token = Json::parse(offered.body).at("token");
    // The size 4 is the true length of "kept", so a wrong size cannot be the reason for the
    // refusal: the token was issued for reading. The kept version must survive the attempt, as the
    // two checks below show.
    EXPECT_EQ(via_descriptor("history_put", {{"token", token}, {"size", 4}}).status, 500);
    EXPECT_EQ(files.count(), 1u);
    EXPECT_EQ(files.read(id).value(), "kept");
}

}  // namespace
}  // namespace quillet::testing
