/*
 * Builds a Config from defaults, a JSON file and environment variables, then fills in values that
 * depend on others. One key table serves both sources: JSON values are first turned into text, so
 * they pass through the same setters and ranges as variables. load_config stops at the first
 * problem and returns a sentence in place of a Config. Once the port is bound, use_bound_port
 * rewrites the addresses flagged as derived, while check_listen_safety judges the listen settings.
 */
#include "config/config.h"

#include <cctype>
#include <cstdio>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>
#include <thread>

// POSIX leaves it to the program to declare this variable.
extern char** environ;

namespace quillet {
namespace {

using json = nlohmann::json;

// One configuration key: its JSON name, its environment variable and how to set it.
struct Key {
  const char* json_name;
  const char* env_name;
  // Returns false for text it does not accept and then leaves the field as it was; load_config
  // turns that into an error naming the key.
  std::function<bool(Config&, const std::string&)> set;
};

// The whole text has to be a number: for "30s" stoll uses 2 of 3 characters, so the result is
// false. Empty text and values outside 64 bits make stoll throw, which ends in false as well, and
// out is written only on success.
bool parse_int64(const std::string& s, int64_t& out) {
  try {
    size_t used = 0;
    long long v = std::stoll(s, &used);
    if (used != s.size()) return false;
    out = v;
    return true;
  } catch (...) {
    return false;
  }
}

bool parse_bool(const std::string& s, bool& out) {
  // The comma expression stores the value and then returns true, which here means that the text
  // was understood.
  if (s == "true" || s == "1" || s == "on" || s == "yes") return out = true, true;
  if (s == "false" || s == "0" || s == "off" || s == "no") return out = false, true;
  return false;
}

// Makes the setter for one numeric field; min and max are both allowed values. The cast to T comes
// after the range check, so the bounds given in the key table must fit the type of the field.
template <class T>
std::function<bool(Config&, const std::string&)> number(T Config::*field, int64_t min, int64_t max) {
  // Captures by value, because the setter lives on in the key table after field, min and max have
  // gone out of scope.
  return [=](Config& c, const std::string& v) {
    int64_t n = 0;
    if (!parse_int64(v, n) || n < min || n > max) return false;
    c.*field = static_cast<T>(n);
    return true;
  };
}

std::function<bool(Config&, const std::string&)> flag(bool Config::*field) {
  return [=](Config& c, const std::string& v) { return parse_bool(v, c.*field); };
}

// Takes any text, even an empty one, so an empty variable clears what the file set. For an address
// such as publicBaseUrl this brings the derived default back.
std::function<bool(Config&, const std::string&)> string(std::string Config::*field) {
  return [=](Config& c, const std::string& v) { c.*field = v; return true; };
}

const std::vector<Key>& keys() {
  // Built on the first call and kept from then on. load_config relies on this when it compares
  // iterators from separate keys() calls, which must belong to the same vector.
  static const std::vector<Key> all = {
      {"dataDir", "QUILLET_DATA_DIR", string(&Config::data_dir)},
      {"listenHost", "QUILLET_LISTEN_HOST", string(&Config::listen_host)},
      {"listenPort", "QUILLET_LISTEN_PORT", number(&Config::listen_port, 0, 65535)},
      {"publicBaseUrl", "QUILLET_PUBLIC_BASE_URL", string(&Config::public_base_url)},
      {"downloadBaseUrl", "QUILLET_DOWNLOAD_BASE_URL", string(&Config::download_base_url)},
      {"secretKeyFile", "QUILLET_SECRET_KEY_FILE", string(&Config::secret_key_file)},
      {"releasesDir", "QUILLET_RELEASES_DIR", string(&Config::releases_dir)},
      {"signupEnabled", "QUILLET_SIGNUP_ENABLED", flag(&Config::signup_enabled)},
      {"allowInsecureBind", "QUILLET_ALLOW_INSECURE_BIND", flag(&Config::allow_insecure_bind)},
      {"trustForwardedFor", "QUILLET_TRUST_FORWARDED_FOR", flag(&Config::trust_forwarded_for)},
      {"tlsCertFile", "QUILLET_TLS_CERT_FILE", string(&Config::tls_cert_file)},
      {"tlsKeyFile", "QUILLET_TLS_KEY_FILE", string(&Config::tls_key_file)},
      {"smtpUrl", "QUILLET_SMTP_URL", string(&Config::smtp_url)},
      {"smtpUser", "QUILLET_SMTP_USER", string(&Config::smtp_user)},
      {"smtpPassword", "QUILLET_SMTP_PASSWORD", string(&Config::smtp_password)},
      {"mailFrom", "QUILLET_MAIL_FROM", string(&Config::mail_from)},
      {"desktopSessionSeconds", "QUILLET_DESKTOP_SESSION_SECONDS", number(&Config::desktop_session_seconds, 60, 366LL * 86400)},
      {"webSessionSeconds", "QUILLET_WEB_SESSION_SECONDS", number(&Config::web_session_seconds, 60, 31LL * 86400)},
      {"pkceCodeSeconds", "QUILLET_PKCE_CODE_SECONDS", number(&Config::pkce_code_seconds, 1, 600)},
      {"mfaChallengeSeconds", "QUILLET_MFA_CHALLENGE_SECONDS", number(&Config::mfa_challenge_seconds, 1, 3600)},
      {"resetLinkSeconds", "QUILLET_RESET_LINK_SECONDS", number(&Config::reset_link_seconds, 60, 86400)},
      {"downloadLinkSeconds", "QUILLET_DOWNLOAD_LINK_SECONDS", number(&Config::download_link_seconds, 1, 3600)},
      {"loginAttemptsPerAccount", "QUILLET_LOGIN_ATTEMPTS_PER_ACCOUNT", number(&Config::login_attempts_per_account, 1, 100000)},
      {"loginAttemptsPerAddress", "QUILLET_LOGIN_ATTEMPTS_PER_ADDRESS", number(&Config::login_attempts_per_address, 1, 1000000)},
      {"loginWindowSeconds", "QUILLET_LOGIN_WINDOW_SECONDS", number(&Config::login_window_seconds, 1, 86400)},
      {"codeAttemptsPerChallenge", "QUILLET_CODE_ATTEMPTS_PER_CHALLENGE", number(&Config::code_attempts_per_challenge, 1, 100)},
      {"signupAttemptsPerAddress", "QUILLET_SIGNUP_ATTEMPTS_PER_ADDRESS", number(&Config::signup_attempts_per_address, 1, 1000000)},
      {"resetRequestsPerAddress", "QUILLET_RESET_REQUESTS_PER_ADDRESS", number(&Config::reset_requests_per_address, 1, 1000000)},
      {"maxJsonBytes", "QUILLET_MAX_JSON_BYTES", number(&Config::max_json_bytes, 1024, 16 << 20)},
      {"maxFormBytes", "QUILLET_MAX_FORM_BYTES", number(&Config::max_form_bytes, 1024, 16 << 20)},
      {"maxUploadBytes", "QUILLET_MAX_UPLOAD_BYTES", number(&Config::max_upload_bytes, 1024, 1LL << 34)},
      {"threads", "QUILLET_THREADS", number(&Config::threads, 2, 1024)},
      {"hashingConcurrency", "QUILLET_HASHING_CONCURRENCY", number(&Config::hashing_concurrency, 0, 256)},
      {"converterWorkers", "QUILLET_CONVERTER_WORKERS", number(&Config::converter_workers, 0, 256)},
      {"converterSeconds", "QUILLET_CONVERTER_SECONDS", number(&Config::converter_seconds, 1, 24 * 3600)},
      {"converterMemoryMb", "QUILLET_CONVERTER_MEMORY_MB", number(&Config::converter_memory_mb, 256, 1 << 20)},
      {"resultRetentionSeconds", "QUILLET_RESULT_RETENTION_SECONDS", number(&Config::result_retention_seconds, 10, 30LL * 86400)},
      {"ocrLanguages", "QUILLET_OCR_LANGUAGES",
       [](Config& c, const std::string& v) {
         // Passed to tesseract as one argument: language codes joined with "+".
         if (v.empty() || v.size() > 200 || v.find_first_not_of("abcdefghijklmnopqrstuvwxyz_+") != std::string::npos)
           return false;
         // Gets here with 1 to 200 characters from a to z, "_" and "+". "eng+deu" passes, while
         // "eng deu" is refused, as is anything with a dash, which could be read as an option.
         c.ocr_languages = v;
         return true;
       }},
      {"askEndpointUrl", "QUILLET_ASK_ENDPOINT_URL",
       [](Config& c, const std::string& v) {
         // rfind from position 0 tests only the start of the text. An empty value is accepted and
         // leaves the endpoint unset.
         if (!v.empty() && v.rfind("https://", 0) != 0 && v.rfind("http://", 0) != 0) return false;
         c.ask_endpoint_url = v;
         while (!c.ask_endpoint_url.empty() && c.ask_endpoint_url.back() == '/') c.ask_endpoint_url.pop_back();
         return true;
       }},
      {"askModel", "QUILLET_ASK_MODEL", string(&Config::ask_model)},
      {"askApiKey", "QUILLET_ASK_API_KEY", string(&Config::ask_api_key)},
      {"askTimeoutSeconds", "QUILLET_ASK_TIMEOUT_SECONDS", number(&Config::ask_timeout_seconds, 1, 600)},
      {"passwordHashing", "QUILLET_PASSWORD_HASHING",
       [](Config& c, const std::string& v) {
         if (v == "interactive") c.password_hashing = PasswordHashing::Interactive;
         else if (v == "moderate") c.password_hashing = PasswordHashing::Moderate;
         else if (v == "minimum") c.password_hashing = PasswordHashing::Minimum;
         else return false;
         return true;
       }},
  };
  return all;
}

// Gives a JSON value the form it would have in a variable: the number 8787 and the string "8787"
// both become the text 8787, and true becomes "true".
std::string json_value_text(const json& v) {
  if (v.is_string()) return v.get<std::string>();
  if (v.is_boolean()) return v.get<bool>() ? "true" : "false";
  if (v.is_number_integer()) return std::to_string(v.get<int64_t>());
  return std::string("\x01");  // never a valid value
}

}  // namespace

std::string Config::resolved_secret_key_file() const {
  // Worked out on each call, so the default follows the current data_dir: with "/srv/q" it is
  // "/srv/q/secret.key".
  return secret_key_file.empty() ? data_dir + "/secret.key" : secret_key_file;
}

std::string Config::resolved_releases_dir() const {
  return releases_dir.empty() ? data_dir + "/releases" : releases_dir;
}

std::map<std::string, std::string> environment_variables() {
  std::map<std::string, std::string> env;
  for (char** e = environ; e && *e; ++e) {
    std::string item(*e);
    size_t eq = item.find('=');
    // Splits at the first "=", so a value may itself contain that character:
    // "QUILLET_ASK_MODEL=a=b" yields the value "a=b".
    if (eq != std::string::npos && item.rfind("QUILLET_", 0) == 0) env[item.substr(0, eq)] = item.substr(eq + 1);
  }
  return env;
}

ConfigResult load_config(const std::string& file_path, const std::map<std::string, std::string>& env) {
  Config config;
  if (!file_path.empty()) {
    std::ifstream in(file_path);
    if (!in) return {std::nullopt, "Could not read the configuration file " + file_path + "."};
    // With exceptions turned off, a syntax error comes back as a discarded value, which the next
    // check reports.
    json doc = json::parse(in, nullptr, false);
    if (doc.is_discarded() || !doc.is_object())
      return {std::nullopt, "The configuration file " + file_path + " is not a JSON object."};
    for (auto& [name, value] : doc.items()) {
      auto it = std::find_if(keys().begin(), keys().end(), [&](const Key& k) { return name == k.json_name; });
      if (it == keys().end()) return {std::nullopt, "Unknown configuration key \"" + name + "\"."};
      if (!it->set(config, json_value_text(value)))
        return {std::nullopt, "The configuration key \"" + name + "\" has an invalid value."};
    }
  }
  // Runs after the file so that variables override it. The loop goes through the known keys, so an
  // unrecognised QUILLET_ variable is ignored, whereas an unknown name in the file is an error.
  for (const Key& key : keys()) {
    auto it = env.find(key.env_name);
    if (it != env.end() && !key.set(config, it->second))
      return {std::nullopt, std::string("The environment variable ") + key.env_name + " has an invalid value."};
  }
  // Noted before the default is filled in, because afterwards nothing would tell a derived address
  // from a configured one.
  config.public_address_derived = config.public_base_url.empty();
  if (config.public_address_derived)
    config.public_base_url = "http://" + config.listen_host + ":" + std::to_string(config.listen_port);
  while (!config.public_base_url.empty() && config.public_base_url.back() == '/') config.public_base_url.pop_back();
  // Has to follow the public address, whose finished form, already without trailing slashes,
  // serves as the default here.
  config.download_address_derived = config.download_base_url.empty();
  if (config.download_address_derived) config.download_base_url = config.public_base_url;
  while (!config.download_base_url.empty() && config.download_base_url.back() == '/') config.download_base_url.pop_back();
  // hardware_concurrency may return 0 when the count is unknown; the lower bound of 1 keeps at
  // least one slot. The converter workers below get the same treatment.
  if (config.hashing_concurrency == 0)
    config.hashing_concurrency = std::max(1u, std::thread::hardware_concurrency());
  if (config.converter_workers == 0) config.converter_workers = std::max(1u, std::thread::hardware_concurrency());
  // Rules that span two keys wait until both sources are read, since the file may set one and the
  // environment the other.
  if (!config.ask_endpoint_url.empty() && config.ask_model.empty())
    return {std::nullopt, "Set askModel along with askEndpointUrl."};
  // The two sides differ exactly when one file is named and the other is not.
  if (config.tls_cert_file.empty() != config.tls_key_file.empty())
    return {std::nullopt, "Set both tlsCertFile and tlsKeyFile, or neither."};
  return {config, ""};
}

void use_bound_port(Config& config, int bound_port) {
  // With listenPort 0 the derived address ended in ":0" until now; if the system picked 40123, it
  // ends in ":40123" afterwards. A configured address is left alone.
  if (config.public_address_derived)
    config.public_base_url = "http://" + config.listen_host + ":" + std::to_string(bound_port);
  // Comes second so that it copies the updated public address.
  if (config.download_address_derived) config.download_base_url = config.public_base_url;
}

bool is_loopback_host(const std::string& name) {
  std::string host = name;
  // Strips the brackets an IPv6 address carries in a URL, so "[::1]" is compared as "::1".
  if (host.size() >= 2 && host.front() == '[' && host.back() == ']') host = host.substr(1, host.size() - 2);
  for (char& c : host) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  // Names are compared, not resolved: another name that points to this machine does not count as
  // loopback.
  if (host == "localhost" || host == "::1") return true;
  // 127.0.0.0/8, written as a dotted IPv4 address.
  unsigned a, b, c, d;
  char tail;
  return std::sscanf(host.c_str(), "%u.%u.%u.%u%c", &a, &b, &c, &d, &tail) == 4 && a == 127 && b < 256 && c < 256 &&
         d < 256;
}

std::string check_listen_safety(const Config& config) {
  if (is_loopback_host(config.listen_host) || config.uses_tls() || config.allow_insecure_bind) return "";
  return "Refusing to listen on " + config.listen_host +
         " without TLS: set tlsCertFile and tlsKeyFile, or put a TLS reverse proxy in front and set "
         "allowInsecureBind.";
}

}  // namespace quillet
