#pragma once
// The service's configuration: a JSON file, then QUILLET_* environment variables over it.
// Every key is described in service/README.md.
#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace quillet {

enum class PasswordHashing { Interactive, Moderate, Minimum };

struct Config {
  std::string data_dir = "quillet-data";
  std::string listen_host = "127.0.0.1";
  int listen_port = 8787;
  std::string public_base_url;    // default: http://{listen_host}:{listen_port}
  std::string download_base_url;  // default: public_base_url
  // Set when the addresses above were derived from the listen settings, so that a port chosen
  // by the system at bind time can replace the configured 0 in them.
  bool public_address_derived = false;
  bool download_address_derived = false;
  std::string secret_key_file;    // default: {data_dir}/secret.key
  std::string releases_dir;       // default: {data_dir}/releases
  bool signup_enabled = true;
  bool allow_insecure_bind = false;
  bool trust_forwarded_for = false;
  std::string tls_cert_file;
  std::string tls_key_file;

  std::string smtp_url;
  std::string smtp_user;
  std::string smtp_password;
  std::string mail_from;

  int64_t desktop_session_seconds = 30LL * 24 * 3600;
  int64_t web_session_seconds = 12LL * 3600;
  int64_t pkce_code_seconds = 60;
  int64_t mfa_challenge_seconds = 300;
  int64_t reset_link_seconds = 1800;
  int64_t download_link_seconds = 300;

  int login_attempts_per_account = 10;
  int login_attempts_per_address = 50;
  int64_t login_window_seconds = 900;
  int code_attempts_per_challenge = 5;
  int signup_attempts_per_address = 20;
  int reset_requests_per_address = 10;

  size_t max_json_bytes = 64 * 1024;
  size_t max_form_bytes = 64 * 1024;
  size_t max_upload_bytes = 100 * 1024 * 1024;
  int threads = 64;
  int hashing_concurrency = 0;  // 0: one per processor
  PasswordHashing password_hashing = PasswordHashing::Interactive;

  int converter_workers = 0;  // 0: one per processor
  int converter_seconds = 300;
  int converter_memory_mb = 2048;
  int64_t result_retention_seconds = 3600;
  std::string ocr_languages = "eng";
  // An OpenAI-compatible chat endpoint for Ask; empty: the built-in answerer.
  std::string ask_endpoint_url;
  std::string ask_model;
  std::string ask_api_key;
  int ask_timeout_seconds = 60;
  // Not a setting: the executable that builds edit layouts in a process of its own. Empty:
  // this program itself (tests that run the service inside another program name it).
  std::string layout_program;

  std::string resolved_secret_key_file() const;
  std::string resolved_releases_dir() const;
  bool uses_tls() const { return !tls_cert_file.empty() && !tls_key_file.empty(); }
  bool smtp_configured() const { return !smtp_url.empty(); }
};

struct ConfigResult {
  std::optional<Config> config;
  std::string error;  // one sentence when config is empty
};

// Reads the file at `file_path` (none when empty) and then the variables in `env`.
ConfigResult load_config(const std::string& file_path, const std::map<std::string, std::string>& env);
std::map<std::string, std::string> environment_variables();

// After binding: derived addresses take the port actually bound (listenPort 0 picks one).
void use_bound_port(Config& config, int bound_port);

bool is_loopback_host(const std::string& host);
// Empty when the configuration may be served as it is; otherwise why not.
std::string check_listen_safety(const Config& config);

}  // namespace quillet
