/*
 * Runs the whole service inside the test process, on a free local port with a temporary data
 * folder, and gives tests two kinds of client. One sends JSON with bearer tokens and keeps no
 * state; the other acts like a browser, carrying cookies from each response into the next request.
 * Set-up opens the context, binds the port, then serves on a background thread; tear-down undoes
 * this in reverse. Mail is recorded in memory, where tests can read it.
 */
#include "support/service_fixture.h"

#include <sodium.h>
#include <stdlib.h>

#include <chrono>
#include <regex>

#include "core/log.h"

namespace quillet::testing {

bool RecordingMailer::send(const std::string& to, const std::string& subject, const std::string& body) {
  std::lock_guard lock(mutex_);
  sent_.push_back({to, subject, body});
  return true;
}

std::vector<SentMail> RecordingMailer::sent() const {
  // Returns a copy made under the lock, so a test can go through it while service threads send
  // more mail.
  std::lock_guard lock(mutex_);
  return sent_;
}

TempDir::TempDir() {
  // mkdtemp replaces the XXXXXX in place, so it needs a writable buffer; path_ then copies the
  // finished name.
  std::string pattern = (std::filesystem::temp_directory_path() / "quillet-service-test-XXXXXX").string();
  path_ = ::mkdtemp(pattern.data());
}

TempDir::~TempDir() {
  // With an error code, remove_all reports a failed removal there and does not throw it out of the
  // destructor.
  std::error_code ec;
  std::filesystem::remove_all(path_, ec);
}

// Redirects are not followed, so tests see the 303 itself and the cookies set with it.
WebClient::WebClient(int port) : port_(port), client_("127.0.0.1", port) { client_.set_follow_location(false); }

// Builds a new HTTP client for the same port and copies only the cookies and extra headers. From
// then on the two sessions change independently.
WebClient::WebClient(const WebClient& other) : WebClient(other.port_) {
  cookies_ = other.cookies_;
  extra_ = other.extra_;
}

httplib::Headers WebClient::headers() const {
  httplib::Headers h;
  std::string cookie;
  // All cookies share one header, as in "a=1; b=2".
  for (const auto& [name, value] : cookies_) cookie += (cookie.empty() ? "" : "; ") + name + "=" + value;
  if (!cookie.empty()) h.emplace("Cookie", cookie);
  for (const auto& [name, value] : extra_) h.emplace(name, value);
  return h;
}

void WebClient::keep_cookies(const httplib::Result& result) {
  if (!result) return;
  // A response may set several cookies, each in its own header. For "ql_session=abc; Path=/" the
  // equals sign is at 10 and the semicolon at 14, so the value is the 3 characters from 11.
  for (auto [it, end] = result->headers.equal_range("Set-Cookie"); it != end; ++it) {
    const std::string& line = it->second;
    size_t eq = line.find('='), semi = line.find(';');
    std::string name = line.substr(0, eq), value = line.substr(eq + 1, semi - eq - 1);
    // Max-Age=0 is how a server deletes a cookie, so it is dropped here as a browser would.
    if (line.find("Max-Age=0") != std::string::npos) cookies_.erase(name);
    else cookies_[name] = value;
  }
}

httplib::Result WebClient::get(const std::string& path) {
  auto result = client_.Get(path, headers());
  keep_cookies(result);
  return result;
}

httplib::Result WebClient::post_form(const std::string& path, const httplib::Params& fields) {
  auto result = client_.Post(path, headers(), fields);
  keep_cookies(result);
  return result;
}

httplib::Result WebClient::post_multipart(const std::string& path, const httplib::MultipartFormDataItems& items) {
  auto result = client_.Post(path, headers(), items);
  keep_cookies(result);
  return result;
}

// Fetching the page also stores its cookies, so a form posted next by the same client sends them
// along with the token. A failed request or a page without the field gives "".
std::string WebClient::form_token(const std::string& path) {
  auto page = get(path);
  if (!page) return {};
  std::smatch m;
  static const std::regex field(R"(name="csrf" value="([^"]+)\")");
  return std::regex_search(page->body, m, field) ? m[1].str() : std::string();
}

std::string WebClient::cookie(const std::string& name) const {
  auto it = cookies_.find(name);
  return it == cookies_.end() ? std::string() : it->second;
}

void ServiceTest::SetUp() {
  // sodium_init returns 1 when already initialised, which happens from the second test on.
  ASSERT_GE(sodium_init(), 0);
  log::set_quiet(true);
  auto loaded = load_config("", {});
  ASSERT_TRUE(loaded.config);
  config_ = *loaded.config;
  config_.data_dir = data_.path() + "/data";
  // Port 0 lets the system pick a free one; bind returns the real number.
  config_.listen_port = 0;
  config_.password_hashing = PasswordHashing::Minimum;
  config_.threads = 8;
  // Comes after the defaults, so a derived fixture can override them, and before the context is
  // opened with the result.
  configure(config_);
  auto mailer = std::make_unique<RecordingMailer>();
  // Ownership moves into the context below; this plain pointer stays behind for reading the
  // recorded mail.
  mailer_ = mailer.get();
  auto opened = open_service_context(config_, clock_, std::move(mailer));
  ASSERT_TRUE(opened.context) << opened.error;
  ctx_ = std::move(opened.context);
  app_ = std::make_unique<ServiceApp>(*ctx_);
  std::string error;
  port_ = app_->bind(error);
  ASSERT_GT(port_, 0) << error;
  // The address is known only after bind, and is set before the thread starts so that no request
  // is served with the old value.
  ctx_->config.public_base_url = ctx_->config.download_base_url = "http://127.0.0.1:" + std::to_string(port_);
  thread_ = std::thread([this] { app_->run(); });
  // Waits about a second at most, 500 times 2 ms, for the server thread to come up.
  for (int i = 0; i < 500 && !app_->running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(2));
  ASSERT_TRUE(app_->running());
}

void ServiceTest::TearDown() {
  // SetUp may have stopped at a failed assertion, so the app and the thread may not exist. The
  // thread must end before the app goes, and the app before the context it refers to.
  if (app_) app_->stop();
  if (thread_.joinable()) thread_.join();
  app_.reset();
  ctx_.reset();
}

httplib::Client ServiceTest::api() const {
  httplib::Client client("127.0.0.1", port_);
  client.set_read_timeout(std::chrono::seconds(20));
  return client;
}

// Goes straight to the account store, not through HTTP. The id comes back as text, or "" with a
// failure recorded.
std::string ServiceTest::create_account(const std::string& email, const std::string& password, const std::string& name) {
  auto result = ctx_->accounts.sign_up(email, name, password, "");
  EXPECT_TRUE(result.user) << result.error;
  return result.user ? std::to_string(result.user->id) : "";
}

std::pair<int, json> ServiceTest::post_json(const std::string& path, const json& body, const std::string& token) {
  httplib::Headers headers;
  if (!token.empty()) headers.emplace("Authorization", "Bearer " + token);
  auto result = api().Post(path, headers, body.is_null() ? std::string() : body.dump(), "application/json");
  // Status 0 means no HTTP response arrived at all.
  if (!result) return {0, json()};
  return {result->status, parse_body(result)};
}

std::pair<int, json> ServiceTest::get_json(const std::string& path, const std::string& token) {
  httplib::Headers headers;
  if (!token.empty()) headers.emplace("Authorization", "Bearer " + token);
  auto result = api().Get(path, headers);
  if (!result) return {0, json()};
  return {result->status, parse_body(result)};
}

std::pair<int, json> ServiceTest::login(const std::string& email, const std::string& password) {
  return post_json("/api/auth/desktop/login", json{{"email", email}, {"password", password}});
}

std::string ServiceTest::login_token(const std::string& email, const std::string& password) {
  auto [status, body] = login(email, password);
  EXPECT_EQ(status, 200) << body.dump();
  return body.value("token", "");
}

void ServiceTest::web_login(WebClient& web, const std::string& email, const std::string& password) {
  // Must come before the post, which needs both this token and the cookies stored with it.
  std::string csrf = web.form_token("/login");
  auto result = web.post_form("/login", {{"csrf", csrf}, {"email", email}, {"password", password}});
  ASSERT_TRUE(result);
  ASSERT_EQ(result->status, 303) << result->body;
  ASSERT_FALSE(web.cookie("ql_session").empty());
}

json parse_body(const httplib::Result& result) {
  if (!result) return json();
  // The false turns exceptions off: malformed text gives a discarded value, returned as null just
  // like a missing response.
  json body = json::parse(result->body, nullptr, false);
  return body.is_discarded() ? json() : body;
}

// The marker sits in a PDF comment, so files with different markers differ in bytes but describe
// the same blank page. A line break in it would end the comment early.
std::string tiny_pdf(const std::string& marker) {
  return "%PDF-1.4\n% " + marker +
         "\n1 0 obj<</Type/Catalog/Pages 2 0 R>>endobj\n2 0 obj<</Type/Pages/Kids[3 0 R]/Count 1>>endobj\n"
         "3 0 obj<</Type/Page/Parent 2 0 R/MediaBox[0 0 200 200]>>endobj\ntrailer<</Root 1 0 R>>\n%%EOF\n";
}

}  // namespace quillet::testing
