#pragma once
// How often an interface whose web process crashed is loaded again. A page that crashes as
// soon as it loads would otherwise reload forever and leave a window that never answers;
// past the budget the host shows its own page instead (host_pages.h), for good.
#include <chrono>
#include <cstddef>
#include <deque>

namespace quillet::platform {

class ReloadBudget {
public:
    using Clock = std::chrono::steady_clock;

    explicit ReloadBudget(std::size_t reloads = 2, Clock::duration window = std::chrono::minutes(1))
        : reloads_(reloads), window_(window) {}

    // A crash at `now`: true when the interface may be loaded again, which then counts as
    // one reload. Once refused, it stays refused for the rest of the session.
    bool allow_reload(Clock::time_point now);
    bool spent() const { return spent_; }

private:
    std::size_t reloads_;
    Clock::duration window_;
    std::deque<Clock::time_point> recent_;
    bool spent_ = false;
};

}  // namespace quillet::platform
