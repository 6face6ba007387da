/*
 * Delivers plain-text mail through libcurl's SMTP support, or writes it to the log.
 * SmtpMailer::send builds the whole message in memory, and libcurl draws it through read_payload
 * while curl_easy_perform runs. Each send has its own handle, so only the configuration is shared
 * between calls.
 */
#include "mail/mailer.h"

#include <curl/curl.h>

#include <cstring>
#include <ctime>

#include "core/log.h"
#include "core/text.h"

namespace quillet {

bool LogMailer::send(const std::string& to, const std::string& subject, const std::string& body) {
  log::warn("No mail server is configured; this message for " + to + " is written here instead. Subject: " + subject +
            "\n" + body);
  // Counts as handed over, since the log is this mailer's destination.
  return true;
}

namespace {
struct Payload {
  std::string text;
  size_t offset = 0;
};

size_t read_payload(char* buffer, size_t size, size_t count, void* user) {
  auto* p = static_cast<Payload*>(user);
  // offset never passes the text's size, so the subtraction cannot wrap. Once all is sent n is 0,
  // which tells libcurl that the upload is complete.
  size_t n = std::min(size * count, p->text.size() - p->offset);
  std::memcpy(buffer, p->text.data() + p->offset, n);
  p->offset += n;
  return n;
}

// Header values never carry line breaks from outside input.
std::string header_safe(const std::string& s) {
  // A subject "Hi\r\nBcc: x" becomes "HiBcc: x" and stays one header instead of adding a second.
  std::string out;
  for (char c : s)
    if (c != '\r' && c != '\n') out += c;
  return out;
}
}  // namespace

bool smtp_relay_is_local(const std::string& smtp_url) {
  CURLU* url = curl_url();
  // Failure here, like a URL that does not parse, counts as not local, so send then insists on
  // TLS.
  if (!url) return false;
  bool local = false;
  char* host = nullptr;
  if (curl_url_set(url, CURLUPART_URL, smtp_url.c_str(), 0) == CURLUE_OK &&
      curl_url_get(url, CURLUPART_HOST, &host, 0) == CURLUE_OK) {
    local = is_loopback_host(host);
    curl_free(host);
  }
  curl_url_cleanup(url);
  return local;
}

bool SmtpMailer::send(const std::string& to, const std::string& subject, const std::string& body) {
  CURL* curl = curl_easy_init();
  if (!curl) return false;
  std::time_t now = std::time(nullptr);
  char date[64];
  // gmtime gives UTC, which is why the offset is a fixed +0000.
  std::strftime(date, sizeof date, "%a, %d %b %Y %H:%M:%S +0000", std::gmtime(&now));
  Payload payload;
  payload.text = "Date: " + std::string(date) + "\r\nTo: <" + header_safe(to) + ">\r\nFrom: <" +
                 header_safe(config_.mail_from) + ">\r\nSubject: " + header_safe(subject) +
                 "\r\nMIME-Version: 1.0\r\nContent-Type: text/plain; charset=utf-8\r\n\r\n" + body + "\r\n";
  curl_slist* recipients = curl_slist_append(nullptr, ("<" + header_safe(to) + ">").c_str());
  curl_easy_setopt(curl, CURLOPT_URL, config_.smtp_url.c_str());
  // smtp:// upgrades with STARTTLS and refuses to go on without it; smtps:// is TLS from the start.
  // A relay on this machine (a local MTA) may speak plain SMTP: the message never leaves the host.
  curl_easy_setopt(curl, CURLOPT_USE_SSL,
                   static_cast<long>(smtp_relay_is_local(config_.smtp_url) ? CURLUSESSL_TRY : CURLUSESSL_ALL));
  if (!config_.smtp_user.empty()) {
    curl_easy_setopt(curl, CURLOPT_USERNAME, config_.smtp_user.c_str());
    curl_easy_setopt(curl, CURLOPT_PASSWORD, config_.smtp_password.c_str());
  }
  // libcurl copies string options, so this temporary may go at once. The recipient list and the
  // payload are not copied and must outlive curl_easy_perform.
  curl_easy_setopt(curl, CURLOPT_MAIL_FROM, ("<" + header_safe(config_.mail_from) + ">").c_str());
  curl_easy_setopt(curl, CURLOPT_MAIL_RCPT, recipients);
  curl_easy_setopt(curl, CURLOPT_READFUNCTION, read_payload);
  curl_easy_setopt(curl, CURLOPT_READDATA, &payload);
  curl_easy_setopt(curl, CURLOPT_UPLOAD, 1L);
  curl_easy_setopt(curl, CURLOPT_TIMEOUT, 20L);
  // Keeps libcurl from using signals for its timeouts, which does not suit a process with several
  // threads.
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  CURLcode rc = curl_easy_perform(curl);
  curl_slist_free_all(recipients);
  curl_easy_cleanup(curl);
  if (rc != CURLE_OK) log::warn(std::string("Could not send mail: ") + curl_easy_strerror(rc));
  return rc == CURLE_OK;
}

}  // namespace quillet
