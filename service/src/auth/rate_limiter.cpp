/*
 * Counts attempts per key in windows that start with a key's first attempt, not on clock
 * boundaries; one mutex guards the map in each public method.
 */
#include "auth/rate_limiter.h"

namespace quillet {
namespace {
constexpr size_t kPruneAbove = 100000;  // keeps memory bounded under a flood of addresses
}

bool RateLimiter::allow(const std::string& key, int limit, int64_t window_seconds) {
  std::lock_guard lock(mutex_);
  int64_t now = clock_.now_seconds();
  // Runs before the reference below is taken, since pruning may erase the entry it would refer to.
  if (windows_.size() > kPruneAbove) prune_locked(now, window_seconds);
  Window& w = windows_[key];
  // A new key has started 0, so under present-day time its window begins here.
  if (now - w.started >= window_seconds) w = Window{now, 0};
  if (w.count >= limit) return false;
  ++w.count;
  return true;
}

bool RateLimiter::would_allow(const std::string& key, int limit, int64_t window_seconds) {
  std::lock_guard lock(mutex_);
  auto it = windows_.find(key);
  if (it == windows_.end()) return true;
  if (clock_.now_seconds() - it->second.started >= window_seconds) return true;
  return it->second.count < limit;
}

void RateLimiter::reset(const std::string& key) {
  std::lock_guard lock(mutex_);
  windows_.erase(key);
}

void RateLimiter::prune_locked(int64_t now, int64_t window_seconds) {
  for (auto it = windows_.begin(); it != windows_.end();)
    it = now - it->second.started >= window_seconds ? windows_.erase(it) : std::next(it);
}

}  // namespace quillet
