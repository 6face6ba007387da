#pragma once
// Outgoing mail. With SMTP settings the message is sent; without them the service has no
// way to mail, and the message (a reset link) is written to its log for the operator.
#include <string>

#include "config/config.h"

namespace quillet {

class Mailer {
public:
  virtual ~Mailer() = default;
  // False when the message could not be handed over.
  virtual bool send(const std::string& to, const std::string& subject, const std::string& body) = 0;
};

class LogMailer final : public Mailer {
public:
  bool send(const std::string& to, const std::string& subject, const std::string& body) override;
};

// Whether `smtp_url` names a relay on this machine (a loopback address or "localhost"): the
// one place mail may travel without TLS, since it never leaves the host.
bool smtp_relay_is_local(const std::string& smtp_url);

class SmtpMailer final : public Mailer {
public:
  explicit SmtpMailer(const Config& config) : config_(config) {}
  bool send(const std::string& to, const std::string& subject, const std::string& body) override;

private:
  const Config& config_;
};

}  // namespace quillet
