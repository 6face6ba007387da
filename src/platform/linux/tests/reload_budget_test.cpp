#include "protocol/reload_budget.h"

#include <gtest/gtest.h>

namespace quillet::platform {
namespace {

using namespace std::chrono_literals;
using Clock = ReloadBudget::Clock;

TEST(ReloadBudget, ReloadsAtMostTwiceAMinuteThenGivesUpForGood) {
    const Clock::time_point start{};
    const struct {
        Clock::duration at;  // since start
        bool reload;
    } crashes[] = {
        {0s, true},
        {10s, true},
        {59s, false},   // a third crash within the minute of the first: no more reloads
        {10min, false}, // and none later either: the window shows the host's page
    };
    ReloadBudget budget;
    for (const auto& crash : crashes) {
        EXPECT_EQ(budget.allow_reload(start + crash.at), crash.reload) << (crash.at / 1s) << " s";
    }
    EXPECT_TRUE(budget.spent());
}

TEST(ReloadBudget, CrashesFarApartAreReloadedEachTime) {
    const Clock::time_point start{};
    ReloadBudget budget;
    for (int i = 0; i < 10; ++i) EXPECT_TRUE(budget.allow_reload(start + i * 31s)) << i;
    EXPECT_FALSE(budget.spent());
    // Two reloads 31 s apart, then a crash 1 s after the second: three within 32 s.
    EXPECT_FALSE(budget.allow_reload(start + 9 * 31s + 1s));
}

}  // namespace
}  // namespace quillet::platform
