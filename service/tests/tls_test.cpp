// With a certificate and key configured the service speaks only TLS: a client that trusts the
// certificate signs in over it, a plain HTTP client gets no answer, and a broken key is refused
// at start with one sentence.
#include <cstdlib>
#include <fstream>

#include "support/child_service.h"
#include "support/service_fixture.h"

namespace quillet::testing {
namespace {

class TlsService : public ::testing::Test {
protected:
  void SetUp() override {
    cert_ = dir_.path() + "/cert.pem";
    key_ = dir_.path() + "/key.pem";
    // A self-signed certificate for 127.0.0.1, made with the openssl command line.
    std::string make = "openssl req -x509 -newkey rsa:2048 -nodes -days 1 -subj /CN=127.0.0.1 "
                       "-addext subjectAltName=IP:127.0.0.1 -keyout '" + key_ + "' -out '" + cert_ + "' 2>/dev/null";
    if (std::system(make.c_str()) != 0) GTEST_SKIP() << "the openssl command could not make a certificate";
    env_ = {{"QUILLET_DATA_DIR", dir_.path() + "/data"},
            {"QUILLET_LISTEN_PORT", "0"},
            {"QUILLET_PASSWORD_HASHING", "minimum"},
            {"QUILLET_TLS_CERT_FILE", cert_},
            {"QUILLET_TLS_KEY_FILE", key_}};
  }
  TempDir dir_;
  std::string cert_, key_;
  std::map<std::string, std::string> env_;
};

TEST_F(TlsService, SignInWorksOverTlsAndPlainHttpGetsNothing) {
  ASSERT_EQ(run_service_command({"user", "add", "secure@example.com"}, env_, "tls password\n").exit_code, 0);
  ChildService service(env_);

  httplib::SSLClient tls("127.0.0.1", service.port());
  tls.set_ca_cert_path(cert_.c_str());
  tls.enable_server_certificate_verification(true);
  auto login = tls.Post("/api/auth/desktop/login", R"({"email":"secure@example.com","password":"tls password"})",
                        "application/json");
  ASSERT_TRUE(login) << httplib::to_string(login.error());
  EXPECT_EQ(login->status, 200);
  std::string token = parse_body(login)["token"];
  auto me = tls.Get("/api/auth/me", {{"Authorization", "Bearer " + token}});
  ASSERT_TRUE(me);
  EXPECT_EQ(parse_body(me)["email"], "secure@example.com");

  httplib::Client plain("127.0.0.1", service.port());
  plain.set_read_timeout(3, 0);
  auto refused = plain.Get("/api/auth/me");
  EXPECT_TRUE(!refused || refused->status >= 400) << "plain HTTP was answered with " << refused->status;
}

TEST_F(TlsService, AKeyThatIsNotAKeyStopsTheStartWithOneSentence) {
  std::ofstream(key_, std::ios::trunc) << "not a key\n";
  auto started = run_service_command({"serve"}, env_, "");
  EXPECT_NE(started.exit_code, 0);
  EXPECT_NE(started.err.find("Could not load the TLS certificate or key."), std::string::npos) << started.err;
}

}  // namespace
}  // namespace quillet::testing
