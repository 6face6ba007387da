/*
 * Runs an accept loop on one background thread, so clients are served one after another. Within a
 * session, talk() builds up one mail across MAIL, RCPT and DATA and stores it once the closing dot
 * arrives. mutex_ guards the lists of mails and commands, which other threads get as copies, and
 * arrived_ wakes wait_for() after each stored mail.
 */
#include "support/smtp_sink.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>

namespace quillet::testing {

namespace {
bool send_line(int fd, const std::string& line) {
  std::string out = line + "\r\n";
  return ::send(fd, out.data(), out.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(out.size());
}

// Reads one CRLF-terminated line; false when the peer went away or stayed silent too long.
bool read_line(int fd, std::string& buffer, std::string& line) {
  // One recv can bring half a line or several, so surplus bytes stay in buffer for the next call:
  // from "NOOP\r\nQU" the line is "NOOP" and "QU" waits for its rest.
  for (;;) {
    auto end = buffer.find("\r\n");
    if (end != std::string::npos) {
      line = buffer.substr(0, end);
      buffer.erase(0, end + 2);
      return true;
    }
    pollfd p{fd, POLLIN, 0};
    if (::poll(&p, 1, 10000) <= 0) return false;
    char chunk[4096];
    ssize_t n = ::recv(fd, chunk, sizeof chunk, 0);
    if (n <= 0) return false;
    buffer.append(chunk, static_cast<size_t>(n));
  }
}

std::string upper(std::string s) {
  // toupper is undefined for negative values other than EOF, hence the cast for bytes above 127.
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

std::string angle_address(const std::string& command) {
  auto open = command.find('<'), close = command.rfind('>');
  return open == std::string::npos || close == std::string::npos || close < open ? ""
                                                                                 : command.substr(open + 1, close - open - 1);
}
}  // namespace

SmtpSink::SmtpSink(const std::string& address) {
  listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
  int yes = 1;
  ::setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_port = 0;
  if (::inet_pton(AF_INET, address.c_str(), &addr.sin_addr) != 1 ||
      ::bind(listener_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(listener_, 8) != 0)
    throw std::runtime_error("the SMTP sink could not listen on " + address);
  socklen_t len = sizeof addr;
  ::getsockname(listener_, reinterpret_cast<sockaddr*>(&addr), &len);
  port_ = ntohs(addr.sin_port);
  // Started last, so the thread finds a listening socket and port_ already set.
  thread_ = std::thread([this] { serve(); });
}

SmtpSink::~SmtpSink() {
  stopping_ = true;
  ::shutdown(listener_, SHUT_RDWR);
  // The join waits for a session in progress. Closing the descriptor only afterwards keeps serve()
  // from polling a number that is closed or reused.
  thread_.join();
  ::close(listener_);
}

void SmtpSink::serve() {
  while (!stopping_) {
    pollfd p{listener_, POLLIN, 0};
    // The 100 ms timeout brings the loop back to its stopping_ check even when nobody connects.
    if (::poll(&p, 1, 100) <= 0) continue;
    int fd = ::accept(listener_, nullptr, nullptr);
    if (fd < 0) continue;
    talk(fd);
    ::close(fd);
  }
}

void SmtpSink::talk(int fd) {
  std::string buffer, line;
  ReceivedMail mail;
  if (!send_line(fd, "220 sink.test ESMTP ready")) return;
  while (read_line(fd, buffer, line)) {
    {
      std::lock_guard lock(mutex_);
      commands_.push_back(line);
    }
    std::string verb = upper(line.substr(0, line.find(' ')));
    if (verb == "EHLO") {
      send_line(fd, "250-sink.test");
      send_line(fd, "250 8BITMIME");
    } else if (verb == "HELO") {
      send_line(fd, "250 sink.test");
    } else if (verb == "MAIL") {
      // A new MAIL replaces the whole record, so recipients and text of an earlier mail on the
      // same connection don't carry over.
      mail = ReceivedMail{angle_address(line), {}, ""};
      send_line(fd, "250 OK");
    } else if (verb == "RCPT") {
      mail.to.push_back(angle_address(line));
      send_line(fd, "250 OK");
    } else if (verb == "DATA") {
      send_line(fd, "354 End data with <CR><LF>.<CR><LF>");
      std::string data_line;
      bool complete = false;
      while (read_line(fd, buffer, data_line)) {
        if (data_line == ".") {
          complete = true;
          break;
        }
        // Tested after the lone-dot check: "." ends the mail, while a stuffed ".." becomes "." as
        // content.
        if (!data_line.empty() && data_line[0] == '.') data_line.erase(0, 1);
        mail.data += data_line + "\n";
      }
      // A connection lost inside DATA stores nothing.
      if (!complete) return;
      {
        // Stored before the 250 reply, so a client that has its reply can count on wait_for()
        // seeing the mail.
        std::lock_guard lock(mutex_);
        mails_.push_back(mail);
      }
      arrived_.notify_all();
      send_line(fd, "250 OK: queued");
    } else if (verb == "QUIT") {
      send_line(fd, "221 Bye");
      return;
    } else if (verb == "RSET" || verb == "NOOP") {
      send_line(fd, "250 OK");
    } else {
      send_line(fd, "502 Command not implemented");
    }
  }
}

std::vector<ReceivedMail> SmtpSink::wait_for(size_t count, int seconds) {
  std::unique_lock lock(mutex_);
  // The predicate is checked before sleeping, so mails that arrived earlier count too. After a
  // timeout the result may hold fewer than count.
  arrived_.wait_for(lock, std::chrono::seconds(seconds), [&] { return mails_.size() >= count; });
  return mails_;
}

std::vector<std::string> SmtpSink::commands() const {
  std::lock_guard lock(mutex_);
  return commands_;
}

}  // namespace quillet::testing
