#pragma once
// Starts the real service on a free loopback port over a fresh data folder, and offers
// HTTP clients that speak to it: a plain one for the API and a cookie-keeping one for the
// website's forms.
#include <gtest/gtest.h>
#include <httplib.h>

#include <filesystem>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "config/config.h"
#include "core/clock.h"
#include "http/service_app.h"
#include "http/service_context.h"
#include "mail/mailer.h"

namespace quillet::testing {

using json = nlohmann::json;

struct SentMail {
  std::string to, subject, body;
};

class RecordingMailer final : public Mailer {
public:
  bool send(const std::string& to, const std::string& subject, const std::string& body) override;
  std::vector<SentMail> sent() const;

private:
  mutable std::mutex mutex_;
  std::vector<SentMail> sent_;
};

class TempDir {
public:
  TempDir();
  ~TempDir();
  const std::string& path() const { return path_; }

private:
  std::string path_;
};

// A browser stand-in: keeps cookies between requests and reads form tokens from pages.
class WebClient {
public:
  explicit WebClient(int port);
  // A second connection that carries the same cookies (the same browser).
  WebClient(const WebClient& other);
  httplib::Result get(const std::string& path);
  httplib::Result post_form(const std::string& path, const httplib::Params& fields);
  httplib::Result post_multipart(const std::string& path, const httplib::MultipartFormDataItems& items);
  // The csrf field of the page at `path`.
  std::string form_token(const std::string& path);
  std::string cookie(const std::string& name) const;
  void set_header(const std::string& name, const std::string& value) { extra_[name] = value; }

private:
  httplib::Headers headers() const;
  void keep_cookies(const httplib::Result& result);

  int port_;
  httplib::Client client_;
  std::map<std::string, std::string> cookies_;
  std::map<std::string, std::string> extra_;
};

class ServiceTest : public ::testing::Test {
protected:
  void SetUp() override;
  void TearDown() override;
  // Tests change the configuration here before the service starts.
  virtual void configure(Config&) {}

  httplib::Client api() const;
  std::string create_account(const std::string& email, const std::string& password, const std::string& name = "");
  // Password sign-in through the API; the parsed body and the status.
  std::pair<int, json> login(const std::string& email, const std::string& password);
  std::string login_token(const std::string& email, const std::string& password);
  std::pair<int, json> post_json(const std::string& path, const json& body, const std::string& token = "");
  std::pair<int, json> get_json(const std::string& path, const std::string& token);
  // Signs the web client in through the website's form.
  void web_login(WebClient& web, const std::string& email, const std::string& password);

  TempDir data_;
  AdjustableClock clock_;
  Config config_;
  RecordingMailer* mailer_ = nullptr;
  std::unique_ptr<ServiceContext> ctx_;
  std::unique_ptr<ServiceApp> app_;
  std::thread thread_;
  int port_ = 0;
};

json parse_body(const httplib::Result& result);
// A small but real PDF (one empty page).
std::string tiny_pdf(const std::string& marker = "");

}  // namespace quillet::testing
