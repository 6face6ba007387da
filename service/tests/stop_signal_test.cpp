// A service manager (or a test) stops the service with SIGTERM, often moments after it said it
// was listening. The stop must never be lost in the gap before the server's accept loop starts.
#include "support/child_service.h"
#include "support/service_fixture.h"

namespace quillet::testing {
namespace {

TEST(StopSignal, EndsTheServiceAtOnceEvenRightAfterItStartedListening) {
  TempDir dir;
  const std::map<std::string, std::string> env = {{"QUILLET_DATA_DIR", dir.path() + "/data"},
                                                  {"QUILLET_LISTEN_PORT", "0"}};
  // The gap is a few microseconds wide: several rounds make a lost stop show up reliably.
  for (int round = 0; round < 12; ++round) {
    ChildService service(env);
    EXPECT_EQ(service.stop_within(std::chrono::seconds(10)), 0) << "round " << round;
  }
}

TEST(StopSignal, EndsAServiceThatHasBeenServing) {
  TempDir dir;
  ChildService service({{"QUILLET_DATA_DIR", dir.path() + "/data"}, {"QUILLET_LISTEN_PORT", "0"}});
  WebClient web(service.port());
  ASSERT_TRUE(web.get("/"));
  EXPECT_EQ(service.stop_within(std::chrono::seconds(10)), 0);
}

}  // namespace
}  // namespace quillet::testing
