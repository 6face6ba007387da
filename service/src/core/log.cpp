/*
 * Writes records to standard error with a UTC time stamp; a mutex keeps lines from different
 * threads apart, and the quiet flag silences info but not warn.
 */
#include "core/log.h"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <mutex>
#include <string>

namespace quillet::log {
namespace {
std::mutex g_mutex;
std::atomic<bool> g_quiet{false};

void write(const char* level, std::string_view message) {
  std::time_t now = std::time(nullptr);
  std::tm tm{};
  gmtime_r(&now, &tm);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y-%m-%dT%H:%M:%SZ", &tm);
  std::lock_guard lock(g_mutex);
  // The precision bounds the read, since a string_view need not end in a null byte.
  std::fprintf(stderr, "%s %s %.*s\n", stamp, level, static_cast<int>(message.size()), message.data());
  std::fflush(stderr);
}
}  // namespace

void info(std::string_view message) {
  if (!g_quiet) write("info", message);
}
void warn(std::string_view message) { write("warn", message); }
void set_quiet(bool quiet) { g_quiet = quiet; }

}  // namespace quillet::log
