#pragma once
// Fixed-window attempt counters kept in memory, keyed by account or address.
#include <cstdint>
#include <mutex>
#include <string>
#include <unordered_map>

#include "core/clock.h"

namespace quillet {

class RateLimiter {
public:
  explicit RateLimiter(const Clock& clock) : clock_(clock) {}
  // Counts one attempt; false when the key already used `limit` attempts in this window.
  bool allow(const std::string& key, int limit, int64_t window_seconds);
  // Whether a further attempt would be allowed, without counting one.
  bool would_allow(const std::string& key, int limit, int64_t window_seconds);
  void reset(const std::string& key);

private:
  struct Window {
    int64_t started = 0;
    int count = 0;
  };
  void prune_locked(int64_t now, int64_t window_seconds);

  const Clock& clock_;
  std::mutex mutex_;
  std::unordered_map<std::string, Window> windows_;
};

}  // namespace quillet
