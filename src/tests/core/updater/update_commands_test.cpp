// The updater's host commands end to end: a manifest and an archive served over real HTTP,
// signed with minisign, installed into a portable layout in a temporary folder.
#include "update_commands.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <condition_variable>
#include <filesystem>
#include <mutex>

#include <nlohmann/json.hpp>

#include "support/host_fixture.h"
#include "support/local_http_server.h"
#include "support/minisign_signer.h"
#include "support/tar_gz_writer.h"

namespace quillet::core {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using testing::LocalHttpServer;
using testing::MinisignKey;
using testing::SignatureForm;

// The length is taken from the string's size, so an archive with zero bytes in it is served whole.
std::string http_ok(const std::string& body) {
    return "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
}

// Builds an installed release 1.2.8 in a temporary root and plays the update service for it. A
// test calls serve() first, which starts the servers and registers the commands, then check(),
// then install(), because only a release that was offered can be installed. Events and restarts
// are recorded in members instead of reaching a window or starting a process.
class UpdateCommandsTest : public testing::HostFixture {
protected:
    // Skipping here also skips the test body, so the tests can use key_ without looking. The
    // program files hold "A" in the old release and "B" in the archive, which tells later which
    // one is in place.
    void SetUp() override {
        key_ = MinisignKey::generate(temp, "release");
        if (!key_) GTEST_SKIP() << "minisign is not installed";
        root_ = temp / "root";
        fs::create_directories(root_ + "/1.2.8");
        testing::write_text(root_ + "/1.2.8/quillet-pdf", "A");
        ::chmod((root_ + "/1.2.8/quillet-pdf").c_str(), 0755);
        // A relative link, so current_target() reads back plain "1.2.8" and not a path.
        fs::create_directory_symlink("1.2.8", root_ + "/current");
        archive_ = temp / "quillet-pdf-1.3.0-linux-x86_64.tar.gz";
        // The archive wraps everything in one top folder. After an install the program is expected
        // directly under current/, without that folder.
        testing::write_gzip(archive_, testing::tar_bytes({testing::tar_folder("quillet-pdf-1.3.0/"),
                                                          testing::tar_file("quillet-pdf-1.3.0/quillet-pdf", "B", 0755)}));
    }

    // Serves the archive and a manifest naming `version` with `signature`, and registers the
    // commands for a copy running from `executable`.
    void serve(const std::string& version, const std::string& signature, const std::string& executable) {
        // The archive server has to start first, because its origin goes into the manifest. There
        // are two servers since each is given one fixed answer.
        archive_server_ = std::make_unique<LocalHttpServer>(LocalHttpServer::Behaviour::Answer, http_ok(testing::read_text(archive_)));
        const nlohmann::json manifest = {
            {"version", version},
            {"notes", "Faster search."},
            {"pub_date", "2026-12-01T10:00:00Z"},
            {"platforms", {{"linux-x86_64", {{"url", archive_server_->origin() + "/dl/pdf/q.tar.gz"}, {"signature", signature}}}}},
        };
        manifest_server_ = std::make_unique<LocalHttpServer>(LocalHttpServer::Behaviour::Answer, http_ok(manifest.dump()));
        register_with(key_->configured_public_key(), executable);
    }

    // Tests call this repeatedly, directly or through serve(), and count on the newest
    // registration being the one that answers.
    void register_with(const std::string& public_key, const std::string& executable) {
        // Without a manifest server the address is port 1 on this machine, where no listener is
        // expected. Whether executable lies under root_ decides between the "portable" and
        // "package" kinds of install.
        updater_ = std::make_unique<updater::Updater>(updater::UpdaterConfig{
            "1.2.8", manifest_server_ ? manifest_server_->origin() + "/dl/pdf/latest.json" : "http://127.0.0.1:1/x",
            public_key, updater::kLinuxTarget, {root_, executable, "quillet-pdf"}, {}});
        register_update_commands(*dispatcher, {*updater_,
                                               [this](const std::string& name, const std::string& payload) {
                                                   // Events can arrive from the thread that installs
                                                   // while the test thread reads the list.
                                                   std::lock_guard lock(mutex_);
                                                   events_.push_back(name + " " + payload);
                                               },
                                               [this](const std::string& exe, const std::vector<std::string>& argv) {
                                                   restarted_with_ = exe;
                                                   restart_argv_ = argv;
                                                   return success();
                                               },
                                               {"/somewhere/quillet-pdf", "--automation", "a.pdf"}});
    }

    std::string running() const { return root_ + "/1.2.8/quillet-pdf"; }

    IpcReply install(const std::string& version) {
        return call_and_wait("update_install", nlohmann::json{{"version", version}}.dump());
    }
    IpcReply check() { return call_and_wait("update_check", "{}"); }

    // The reply of a command that answers from another thread, waited for.
    IpcReply call_and_wait(const std::string& command, const std::string& args_json) {
        std::mutex mutex;
        std::condition_variable done;
        std::optional<IpcReply> reply;
        IpcRequest request;
        request.command = command;
        request.args_json = args_json;
        dispatcher->handle(request, [&](IpcReply answer) {
            // Notifying with the lock still held keeps the waiting thread from returning, and
            // destroying `done`, before notify_all has finished.
            std::lock_guard lock(mutex);
            reply = std::move(answer);
            done.notify_all();
        });
        // Locked only after handle() has returned: a command that answers at once runs the
        // callback on this thread, which would block on a mutex already held.
        std::unique_lock lock(mutex);
        // The predicate covers a reply that came before the wait began, as well as spurious
        // wake-ups.
        done.wait_for(lock, 30s, [&] { return reply.has_value(); });
        // After 30 seconds without an answer the test gets a failed reply to report instead of
        // hanging.
        return reply.value_or(IpcReply::failure(500, "no reply"));
    }

    // Reads the text of the link without following it, so it works as a release name: "1.2.8"
    // before an update, "1.3.0" after.
    std::string current_target() const { return fs::read_symlink(root_ + "/current").string(); }
    std::vector<std::string> root_names() const { return testing::names_in(root_); }

    std::optional<MinisignKey> key_;
    std::string root_;
    std::string archive_;
    std::unique_ptr<LocalHttpServer> archive_server_;
    std::unique_ptr<LocalHttpServer> manifest_server_;
    std::unique_ptr<updater::Updater> updater_;
    // Guards events_.
    std::mutex mutex_;
    std::vector<std::string> events_;
    std::string restarted_with_;
    std::vector<std::string> restart_argv_;
};

TEST_F(UpdateCommandsTest, ChecksInstallsAndRestartsIntoTheNewRelease) {
    serve("1.3.0", key_->sign(archive_, SignatureForm::Prehashed), running());
    const auto checked = check();
    ASSERT_TRUE(checked.ok()) << checked.body;
    const auto offer = nlohmann::json::parse(checked.body);
    EXPECT_EQ(offer["available"], true);
    EXPECT_EQ(offer["currentVersion"], "1.2.8");
    EXPECT_EQ(offer["version"], "1.3.0");
    EXPECT_EQ(offer["date"], "2026-12-01T10:00:00Z");
    EXPECT_EQ(offer["body"], "Faster search.");
    EXPECT_EQ(offer["installKind"], "portable");
    // rawJson is an object inside the reply, not a string of JSON, so it can be indexed directly.
    EXPECT_EQ(offer["rawJson"]["version"], "1.3.0");

    const auto installed = install("1.3.0");
    ASSERT_TRUE(installed.ok()) << installed.body;
    EXPECT_EQ(nlohmann::json::parse(installed.body), (nlohmann::json{{"installed", "1.3.0"}}));
    EXPECT_EQ(current_target(), "1.3.0");
    EXPECT_EQ(testing::read_text(root_ + "/current/quillet-pdf"), "B");
    EXPECT_EQ(root_names(), (std::vector<std::string>{"1.2.8", "1.3.0", "current"}));  // nothing left over
    {
        std::lock_guard lock(mutex_);
        // Started, Finished and at least one event between them; how many come between depends on
        // how the download is cut up, so only the ends are compared exactly.
        ASSERT_GE(events_.size(), 3u);
        EXPECT_EQ(events_.front(), "update-progress {\"contentLength\":" + std::to_string(fs::file_size(archive_)) +
                                       ",\"event\":\"Started\"}");
        EXPECT_EQ(events_.back(), "update-progress {\"event\":\"Finished\"}");
    }

    ASSERT_TRUE(call("restart_app").ok());
    // The restart goes through the current link, which now leads to 1.3.0; the path of the running
    // copy would start 1.2.8 again. The arguments are passed on unchanged, the first one included,
    // even though it names another path.
    EXPECT_EQ(restarted_with_, root_ + "/current/quillet-pdf");
    EXPECT_EQ(restart_argv_, (std::vector<std::string>{"/somewhere/quillet-pdf", "--automation", "a.pdf"}));
}

// Minisign's legacy form signs the file itself, the prehashed form a BLAKE2b digest of it. Both
// must be accepted.
TEST_F(UpdateCommandsTest, InstallsALegacySignature) {
    serve("1.3.0", key_->sign(archive_, SignatureForm::Legacy), running());
    ASSERT_NE(check().body, "null");
    const auto installed = install("1.3.0");
    EXPECT_TRUE(installed.ok()) << installed.body;
    EXPECT_EQ(current_target(), "1.3.0");
}

TEST_F(UpdateCommandsTest, OffersNothingWithoutANewerSignedRelease) {
    const auto good = key_->sign(archive_, SignatureForm::Prehashed);
    // The signature is good throughout, so the version alone decides: equal, equal apart from
    // build data, a pre-release of the running version, older, and not a version. Each gives a
    // JSON null, not an error.
    for (const char* version : {"1.2.8", "1.2.8+rebuild", "1.2.8-rc.1", "1.2.7", "garbage"}) {
        serve(version, good, running());
        EXPECT_EQ(check().body, "null") << version;
    }
    serve("1.3.0", good, running());
    // The server still offers 1.3.0, so the missing key is the only reason for null.
    register_with("", running());  // no key configured: never offered
    EXPECT_EQ(check().body, "null");
    // Must come before register_with(), which takes the address from this server if there is one.
    manifest_server_.reset();
    register_with(key_->configured_public_key(), running());  // nobody answers
    EXPECT_EQ(check().body, "null");
}

TEST_F(UpdateCommandsTest, AFailedInstallLeavesTheRunningReleaseAsItWas) {
    auto other = MinisignKey::generate(temp, "other");
    ASSERT_TRUE(other);
    const auto good = key_->sign(archive_, SignatureForm::Prehashed);
    std::string tampered_comment = good;
    // Both texts are 24 characters long and differ in one letter. The signature of the archive
    // stays intact; what fails is minisign's second signature, which covers the trusted comment.
    // If the text weren't found, replace() would throw instead of leaving a good signature in the
    // table.
    tampered_comment.replace(tampered_comment.find("trusted comment: release"), 24, "trusted comment: relea5e");
    struct Case {
        const char* what;
        std::string signature;
    };
    const Case cases[] = {
        {"another key's signature", other->sign(archive_, SignatureForm::Prehashed)},
        {"a changed trusted comment", tampered_comment},
        {"no signature at all", "nothing"},
    };
    for (const auto& c : cases) {
        serve("1.3.0", c.signature, running());
        // The release is still offered: a check doesn't judge the signature, which is tested
        // against the archive during the install.
        ASSERT_NE(check().body, "null") << c.what;
        EXPECT_FALSE(install("1.3.0").ok()) << c.what;
        EXPECT_EQ(current_target(), "1.2.8") << c.what;
        // Neither a 1.3.0 folder nor a partial download may stay behind.
        EXPECT_EQ(root_names(), (std::vector<std::string>{"1.2.8", "current"})) << c.what;
    }
}

TEST_F(UpdateCommandsTest, RefusesToInstallWhatWasNotOfferedOrIntoAPackageCopy) {
    serve("1.3.0", key_->sign(archive_, SignatureForm::Prehashed), running());
    EXPECT_FALSE(install("1.3.0").ok());  // not checked yet
    ASSERT_NE(check().body, "null");
    // The offer on record is 1.3.0; a caller can't name a different version.
    EXPECT_FALSE(install("1.4.0").ok());
    // An empty version is a bad argument and has its own status, 400.
    EXPECT_EQ(install("").status, 400);

    fs::create_directories(temp / "usr/bin");
    testing::write_text(temp / "usr/bin/quillet-pdf", "packaged");
    // The same release seen from a copy outside root_: the check still reports it, but installing
    // and restarting are refused, and the restart callback is never reached.
    serve("1.3.0", key_->sign(archive_, SignatureForm::Prehashed), temp / "usr/bin/quillet-pdf");
    const auto offer = nlohmann::json::parse(check().body);
    EXPECT_EQ(offer["installKind"], "package");
    EXPECT_FALSE(install("1.3.0").ok());
    EXPECT_FALSE(call("restart_app").ok());
    EXPECT_TRUE(restarted_with_.empty());
    EXPECT_EQ(current_target(), "1.2.8");
    EXPECT_EQ(root_names(), (std::vector<std::string>{"1.2.8", "current"}));
}

}  // namespace
}  // namespace quillet::core
