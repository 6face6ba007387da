// Files whose names are not UTF-8 (Latin-1 names from old archives and network shares),
// through every command that takes or gives a path: the interface holds the path's text
// form (path_text.h) and the host reaches exactly the file so named.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "path_text.h"
#include "single_instance.h"
#include "support/host_fixture.h"

namespace quillet::testing {
namespace {

using core::path_to_text;
using Json = nlohmann::json;

// Gives each test one folder and one PDF whose names hold single bytes such as 0xC4 and 0xE9 that
// are not valid UTF-8. Tests compare results with these raw bytes and convert to the text form
// only when passing a path to a command.
class NonUtf8Paths : public HostFixture {
protected:
    NonUtf8Paths() {
        folder = temp / "Archiv \xC4rger";  // "Ärger" in Latin-1
        ::mkdir(folder.c_str(), 0700);
        pdf = folder + "/R\xE9sum\xE9.pdf";
        write_text(pdf, "%PDF-1.7 latin-1 named");
    }

    // Builds the request by hand so that a test can choose how the file's bytes travel. Paths in
    // args must already be in text form, because dump() throws on a string that is not valid
    // UTF-8.
    core::IpcReply call_json(const std::string& command, const Json& args, bool via_descriptor = false) {
        core::IpcRequest request{command, args.dump(), false, {}};
        if (via_descriptor) request.bytes_via = core::BytesVia::Descriptor;
        return dispatcher->handle(request);
    }

    std::string folder;
    std::string pdf;
};

TEST_F(NonUtf8Paths, ReadAndWriteReachTheFileSoNamed) {
    const auto read = call_json("read_file", {{"path", path_to_text(pdf)}});
    ASSERT_EQ(read.status, 200);
    EXPECT_EQ(read.body, "%PDF-1.7 latin-1 named");

    const std::string copy = folder + "/R\xE9sum\xE9 (copy).pdf";
    // The numbers are the file's bytes: 37, 80, 68, 70 spell %PDF, which is then read back through
    // the raw path, not the text form.
    const auto written = call_json("write_file", {{"path", path_to_text(copy)}, {"data", {37, 80, 68, 70}}});
    ASSERT_EQ(written.status, 200) << written.body;
    EXPECT_EQ(read_text(copy), "%PDF");

    EXPECT_EQ(call_json("path_exists", {{"path", path_to_text(pdf)}}).body, "true");
    // This name differs from the existing one in a single byte, E8 for E9, so the two must stay
    // distinct after conversion.
    EXPECT_EQ(call_json("path_exists", {{"path", path_to_text(folder + "/R\xE9sum\xE8.pdf")}}).body, "false");
}

TEST_F(NonUtf8Paths, ReadAndWriteThroughDescriptorsReachTheFileSoNamed) {
    const auto offered = call_json("read_file", {{"path", path_to_text(pdf)}}, true);
    ASSERT_EQ(offered.status, 200) << offered.body;
    auto read_fd = dispatcher->handoffs().take(Json::parse(offered.body).at("token").get<std::string>(),
                                               core::HandoffPurpose::Read);
    ASSERT_TRUE(read_fd.ok());
    char got[64] = {};
    // pread reads from offset 0 wherever the descriptor stands, and 22 is the length of the text
    // the constructor wrote.
    EXPECT_EQ(::pread(read_fd.value().get(), got, sizeof got, 0), 22);

    const std::string target = path_to_text(folder + "/Kopie \xFC.pdf");
    // With neither data nor token the command only begins a write: its reply carries the token
    // under which the descriptor is taken.
    const auto staged = call_json("write_file", {{"path", target}}, true);
    ASSERT_EQ(staged.status, 200) << staged.body;
    const std::string token = Json::parse(staged.body).at("token");
    auto write_fd = dispatcher->handoffs().take(token, core::HandoffPurpose::Write);
    ASSERT_TRUE(write_fd.ok());
    ASSERT_EQ(::write(write_fd.value().get(), "%PDF-2", 6), 6);
    // The second call commits. It repeats the path, names the staged bytes by their token and
    // gives the 6 bytes written as the size.
    const auto committed = call_json("write_file", {{"path", target}, {"token", token}, {"size", 6}}, true);
    ASSERT_EQ(committed.status, 200) << committed.body;
    EXPECT_EQ(read_text(folder + "/Kopie \xFC.pdf"), "%PDF-2");
}

TEST_F(NonUtf8Paths, DesktopCommandsGetTheRealBytes) {
    ASSERT_EQ(call_json("reveal", {{"path", path_to_text(pdf)}}).status, 200);
    ASSERT_EQ(call_json("open_file", {{"path", path_to_text(pdf)}}).status, 200);
    ASSERT_EQ(call_json("open_path", {{"path", path_to_text(folder)}}).status, 200);
    ASSERT_EQ(desktop.calls.size(), 3u);
    EXPECT_EQ(desktop.calls[0], (FakeDesktop::Call{"show_in_folder", pdf}));
    // The opener gets a URI in which each raw byte is escaped by itself: C4 becomes %C4, not the
    // %C3%84 of its UTF-8 form, and the space becomes %20.
    const std::string escaped_folder = "file://" + temp.path() + "/Archiv%20%C4rger";
    EXPECT_EQ(desktop.calls[1].argument, escaped_folder + "/R%E9sum%E9.pdf");
    EXPECT_EQ(desktop.calls[2].argument, escaped_folder);
}

TEST_F(NonUtf8Paths, AStrayNulNeverCutsAPathShort) {
    // Unescaped, "a.pdf\0x" would reach the system as "a.pdf".
    write_text(temp / "a.pdf", "keep");
    // The explicit length of 7 keeps the NUL and the x, where a plain literal would end at the
    // NUL. The x is no pair of hex digits, so this is not an escape.
    const std::string cut = temp / std::string("a.pdf\0x", 7);
    const auto written = call_json("write_file", {{"path", cut}, {"data", {1}}});
    EXPECT_EQ(written.status, 500);
    EXPECT_EQ(written.body, json_string("Could not save the file."));
    EXPECT_EQ(call_json("read_file", {{"path", cut}}).status, 500);
    EXPECT_EQ(call_json("reveal", {{"path", cut}}).status, 500);
    EXPECT_EQ(read_text(temp / "a.pdf"), "keep");
    EXPECT_TRUE(desktop.calls.empty());
}

TEST_F(NonUtf8Paths, TheStartupFileIsGivenInTextForm) {
    // The arguments must be in place before restart(), so that the host comes up with them.
    env.argv = {"quillet-pdf", pdf};
    restart();
    const auto reply = call("startup_file");
    ASSERT_EQ(reply.status, 200);
    EXPECT_EQ(Json::parse(reply.body).get<std::string>(), path_to_text(pdf));
    EXPECT_EQ(core::path_from_text(Json::parse(reply.body).get<std::string>()), pdf);
}

TEST(LaunchMessageBytes, ArgumentsAndFolderThatAreNotUtf8ArriveUnchanged) {
    // Mixes a Latin-1 name with a valid UTF-8 one, since both kinds must survive the same JSON
    // message byte for byte.
    const core::LaunchMessage message{{"/usr/bin/quillet-pdf", "R\xE9sum\xE9.pdf", "caf\xC3\xA9.pdf"},
                                      "/srv/Archiv \xC4rger"};
    const auto parsed = core::LaunchMessage::from_json(message.to_json());
    ASSERT_TRUE(parsed.has_value());
    EXPECT_EQ(parsed->argv, message.argv);
    EXPECT_EQ(parsed->cwd, message.cwd);
}

}  // namespace
}  // namespace quillet::testing
