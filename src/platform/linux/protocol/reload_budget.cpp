/*
 * Keeps the times of granted reloads; with the defaults, a third crash within one minute is
 * refused and sets spent_.
 */
#include "reload_budget.h"

namespace quillet::platform {

bool ReloadBudget::allow_reload(Clock::time_point now) {
    if (spent_) return false;
    while (!recent_.empty() && now - recent_.front() >= window_) recent_.pop_front();
    if (recent_.size() >= reloads_) {
        spent_ = true;
        return false;
    }
    recent_.push_back(now);
    return true;
}

}  // namespace quillet::platform
