// Configuration from a file and the environment, the refusal of unsafe listening
// addresses, and the secret key file.
#include <gtest/gtest.h>
#include <sodium.h>
#include <sys/stat.h>

#include <fstream>

#include "config/config.h"
#include "crypto/secret_keys.h"
#include "support/service_fixture.h"

namespace quillet {
namespace {

using testing::TempDir;

// The stream is a temporary, so it is flushed and closed at the end of its statement and the file
// is complete before the path is returned. An existing file of that name is overwritten, which
// lets a loop reuse one name.
std::string write_file(const TempDir& dir, const std::string& name, const std::string& text) {
  std::string path = dir.path() + "/" + name;
  std::ofstream(path) << text;
  return path;
}

TEST(Config, FileThenEnvironment) {
  TempDir dir;
  std::string path = write_file(dir, "c.json",
                                R"({"dataDir":"/srv/q","listenPort":9000,"signupEnabled":false,"pkceCodeSeconds":30})");
  // The port is set in both places and the environment wins, 9100 over 9000. Values set only in
  // the file survive.
  auto loaded = load_config(path, {{"QUILLET_LISTEN_PORT", "9100"}, {"QUILLET_PUBLIC_BASE_URL", "https://q.example/"}});
  ASSERT_TRUE(loaded.config) << loaded.error;
  EXPECT_EQ(loaded.config->data_dir, "/srv/q");
  EXPECT_EQ(loaded.config->listen_port, 9100);
  EXPECT_FALSE(loaded.config->signup_enabled);
  EXPECT_EQ(loaded.config->pkce_code_seconds, 30);
  // The trailing slash is dropped, so paths can be appended without doubling it. The download
  // address was not set and follows the public one, and the key file defaults to a place inside
  // the data directory.
  EXPECT_EQ(loaded.config->public_base_url, "https://q.example");
  EXPECT_EQ(loaded.config->download_base_url, "https://q.example");
  EXPECT_EQ(loaded.config->resolved_secret_key_file(), "/srv/q/secret.key");
}

TEST(Config, DefaultsAddressFromListenSettings) {
  // An empty path means no file at all, which is fine. A path to a file that doesn't exist is an
  // error, as a later test checks.
  auto loaded = load_config("", {{"QUILLET_LISTEN_PORT", "8123"}});
  ASSERT_TRUE(loaded.config);
  EXPECT_EQ(loaded.config->public_base_url, "http://127.0.0.1:8123");
}

TEST(Config, DerivedAddressesTakeThePortChosenAtBind) {
  struct Case {
    std::map<std::string, std::string> env;
    std::string public_url, download_url;
  } cases[] = {
      {{{"QUILLET_LISTEN_PORT", "0"}}, "http://127.0.0.1:41234", "http://127.0.0.1:41234"},
      {{{"QUILLET_LISTEN_PORT", "0"}, {"QUILLET_PUBLIC_BASE_URL", "https://q.example"}}, "https://q.example", "https://q.example"},
      {{{"QUILLET_LISTEN_PORT", "0"}, {"QUILLET_DOWNLOAD_BASE_URL", "https://dl.example"}}, "http://127.0.0.1:41234",
       "https://dl.example"},
  };
  for (const Case& c : cases) {
    auto loaded = load_config("", c.env);
    ASSERT_TRUE(loaded.config) << loaded.error;
    // Must run after loading and before anything reads the addresses, since until then the derived
    // ones don't contain the real port.
    use_bound_port(*loaded.config, 41234);
    EXPECT_EQ(loaded.config->public_base_url, c.public_url);
    EXPECT_EQ(loaded.config->download_base_url, c.download_url);
  }
}

TEST(Config, BadValuesAreRefusedWithASentence) {
  TempDir dir;
  // Each message has to name the setting at fault. The last case gives a certificate without a
  // key, and the error names the missing half.
  struct Case { std::string file; std::map<std::string, std::string> env; std::string expected; } cases[] = {
      {"{\"listenPort\":70000}", {}, "listenPort"},
      {"{\"nope\":1}", {}, "Unknown configuration key"},
      {"[1]", {}, "not a JSON object"},
      {"{}", {{"QUILLET_SIGNUP_ENABLED", "maybe"}}, "QUILLET_SIGNUP_ENABLED"},
      {"{}", {{"QUILLET_PASSWORD_HASHING", "weak"}}, "QUILLET_PASSWORD_HASHING"},
      {"{\"tlsCertFile\":\"/x\"}", {}, "tlsKeyFile"},
  };
  for (const auto& c : cases) {
    auto loaded = load_config(write_file(dir, "c.json", c.file), c.env);
    EXPECT_FALSE(loaded.config) << c.file;
    EXPECT_NE(loaded.error.find(c.expected), std::string::npos) << loaded.error;
  }
  EXPECT_FALSE(load_config(dir.path() + "/missing.json", {}).config);
}

TEST(Config, RefusesAPublicAddressWithoutTls) {
  Config c;
  c.listen_host = "0.0.0.0";
  // An empty string means the address may be used; otherwise the text is the reason for refusing.
  // Either the explicit override or a certificate with its key lifts the refusal, and loopback
  // hosts need neither.
  EXPECT_NE(check_listen_safety(c).find("Refusing"), std::string::npos);
  c.allow_insecure_bind = true;
  EXPECT_EQ(check_listen_safety(c), "");
  Config tls;
  tls.listen_host = "0.0.0.0";
  tls.tls_cert_file = "/c.pem";
  tls.tls_key_file = "/k.pem";
  EXPECT_EQ(check_listen_safety(tls), "");
  for (const char* host : {"127.0.0.1", "::1", "localhost"}) {
    Config local;
    local.listen_host = host;
    EXPECT_EQ(check_listen_safety(local), "") << host;
  }
}

TEST(SecretKey, CreatedOnceOwnerOnlyAndRefusedWhenOthersCanRead) {
  ASSERT_GE(sodium_init(), 0);
  TempDir dir;
  std::string path = dir.path() + "/secret.key";
  auto first = crypto::load_or_create_keys(path);
  ASSERT_TRUE(first.keys) << first.error;
  struct stat st{};
  ASSERT_EQ(::stat(path.c_str(), &st), 0);
  // The mask removes the file type bits, leaving read and write for the owner and nothing for
  // group or others.
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  EXPECT_EQ(st.st_size, 32);
  auto second = crypto::load_or_create_keys(path);
  ASSERT_TRUE(second.keys);
  // Loading again must give the same keys, or whatever was signed before a restart would stop
  // being accepted. The two purposes still get different keys from the one file.
  EXPECT_EQ(first.keys->csrf, second.keys->csrf);
  EXPECT_NE(first.keys->csrf, first.keys->download_links);
  ::chmod(path.c_str(), 0644);
  EXPECT_NE(crypto::load_or_create_keys(path).error.find("chmod 600"), std::string::npos);
  // Truncating keeps the 0644 mode set above, so the mode is put back to 0600 before loading. That
  // leaves the length, 5 bytes instead of 32, as the only thing wrong.
  std::ofstream(path, std::ios::trunc) << "short";
  ::chmod(path.c_str(), 0600);
  EXPECT_NE(crypto::load_or_create_keys(path).error.find("32 bytes"), std::string::npos);
}

}  // namespace
}  // namespace quillet
