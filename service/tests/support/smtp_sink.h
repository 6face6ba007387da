#pragma once
// A small SMTP server on a real socket that accepts every message and keeps it: what a mail
// relay receives from the service, without a relay on the test machine.
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace quillet::testing {

struct ReceivedMail {
  std::string from;
  std::vector<std::string> to;
  std::string data;  // headers and body as sent, dot-stuffing undone
};

class SmtpSink {
public:
  // Listens on `address` (an IPv4 address) at a free port.
  explicit SmtpSink(const std::string& address = "127.0.0.1");
  ~SmtpSink();
  int port() const { return port_; }
  // Waits up to `seconds` for at least `count` messages, then returns those received.
  std::vector<ReceivedMail> wait_for(size_t count, int seconds = 20);
  // Every command line the clients sent, in order (to see what a client asked for).
  std::vector<std::string> commands() const;

private:
  void serve();
  void talk(int fd);

  int listener_ = -1;
  int port_ = 0;
  std::atomic<bool> stopping_{false};
  mutable std::mutex mutex_;
  std::condition_variable arrived_;
  std::vector<ReceivedMail> mails_;
  std::vector<std::string> commands_;
  std::thread thread_;
};

}  // namespace quillet::testing
