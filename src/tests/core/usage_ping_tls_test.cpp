// The ping must refuse a server whose certificate nobody vouches for: a real TLS server
// (openssl s_server) with a self-signed certificate gets a handshake that the ping aborts,
// and never sees the request.
#include "usage_ping.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "product_info.h"
#include "support/child_process.h"
#include "support/local_http_server.h"
#include "support/temp_dir.h"

namespace quillet::core {
namespace {

using namespace std::chrono_literals;
using testing::ChildProcess;
using testing::read_text;
using testing::TempDir;

// Anything thrown while reading counts as "not found", so a caller can poll a file that cannot be
// read yet.
bool file_contains(const std::string& path, std::string_view text) {
    try {
        return read_text(path).find(text) != std::string::npos;
    } catch (...) {
        return false;
    }
}

// Looks at the file before the clock, so even a zero limit gets one look; after that it reads the
// whole file again every 20 ms.
bool wait_until_file_contains(const std::string& path, std::string_view text, std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!file_contains(path, text)) {
        if (std::chrono::steady_clock::now() >= deadline) return false;
        std::this_thread::sleep_for(20ms);
    }
    return true;
}

TEST(SendUsagePingOverTls, RefusesACertificateNoAuthorityVouchesFor) {
    TempDir temp;
    const std::string key = temp / "key.pem";
    const std::string cert = temp / "cert.pem";
    const auto made = testing::run_program({"openssl", "req", "-x509", "-newkey", "ec", "-pkeyopt",
                                            "ec_paramgen_curve:prime256v1", "-nodes", "-keyout", key, "-out", cert,
                                            "-days", "1", "-subj", "/CN=127.0.0.1", "-addext",
                                            "subjectAltName=IP:127.0.0.1"},
                                           temp / "req.log", 20s);
    // An empty result means openssl did not start or did not end within 20 s. A nonzero exit
    // status fails the test instead.
    if (!made.has_value()) GTEST_SKIP() << "the openssl program is needed to serve TLS";
    ASSERT_EQ(made, 0) << read_text(temp / "req.log.err");

    const auto port = testing::unused_local_port();
    const std::string out = temp / "server.out";
    const std::string err = temp / "server.err";
    // One connection, then it ends; its input stays open so that it does not hang up early.
    auto server = ChildProcess::start({"openssl", "s_server", "-naccept", "1", "-accept",
                                       "127.0.0.1:" + std::to_string(port), "-cert", cert, "-key", key},
                                      out, err);
    ASSERT_TRUE(server.has_value());
    // s_server prints ACCEPT once it listens. A ping sent earlier could meet a refused connection,
    // and no handshake would be tested.
    ASSERT_TRUE(wait_until_file_contains(out, "ACCEPT", 10s)) << read_text(err);

    const auto start = std::chrono::steady_clock::now();
    send_usage_ping({"https://127.0.0.1:" + std::to_string(port) + product::kTelemetryPath, std::nullopt}, temp / "id");
    EXPECT_LT(std::chrono::steady_clock::now() - start, 3s) << "the handshake should fail at once";

    // With -naccept 1 the server ends after its one connection, so its output files are complete
    // before they are checked.
    ASSERT_TRUE(server->wait(5s).has_value()) << "the server saw no connection";
    // s_server copies decrypted client data to its standard output, so a request that got through
    // would show here.
    EXPECT_FALSE(file_contains(out, "POST")) << read_text(out);
    // This alert comes from the client, which tells a rejected certificate from other reasons for
    // a missing request.
    EXPECT_TRUE(file_contains(err, "unknown ca")) << "the client should reject the certificate: " << read_text(err);
}

}  // namespace
}  // namespace quillet::core
