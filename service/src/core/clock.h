#pragma once
// Time as seen by the service. Everything that expires (sessions, codes, links, rate-limit
// windows) asks a Clock, so tests can move time forward instead of sleeping.
#include <atomic>
#include <chrono>
#include <cstdint>

namespace quillet {

class Clock {
public:
  virtual ~Clock() = default;
  virtual int64_t now_seconds() const = 0;
};

class SystemClock final : public Clock {
public:
  int64_t now_seconds() const override {
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
  }
};

// System time plus an offset that a test may advance.
class AdjustableClock final : public Clock {
public:
  int64_t now_seconds() const override { return base_.now_seconds() + offset_.load(); }
  void advance(int64_t seconds) { offset_ += seconds; }

private:
  SystemClock base_;
  std::atomic<int64_t> offset_{0};
};

}  // namespace quillet
