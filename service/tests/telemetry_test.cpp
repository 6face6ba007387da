// The usage ping endpoint: validated, counted, and the install id never stored.
#include "support/service_fixture.h"

namespace quillet::testing {
namespace {

// Posts pings to a running service and checks both the HTTP status and what the telemetry store
// holds afterwards. ping() builds a body that is accepted as it stands, so each test changes just
// the field it is about, and the default install id stands for one and the same install across
// calls.
class Telemetry : public ServiceTest {
protected:
  static json ping(const std::string& install = "4f1c2a9e-3b7d-4c55-9a0e-2d6f8b1e7c30") {
    return {{"app", "pdf"}, {"appVersion", "1.2.8"}, {"arch", "x86_64"}, {"installId", install}, {"os", "linux"},
            {"osVersion", "6.1.0"}};
  }
};

TEST_F(Telemetry, PingsAreCountedPerDayWithDistinctInstalls) {
  EXPECT_EQ(post_json("/api/public/telemetry/ping", ping()).first, 204);
  EXPECT_EQ(post_json("/api/public/telemetry/ping", ping()).first, 204);
  EXPECT_EQ(post_json("/api/public/telemetry/ping", ping("0b5e8d7c-1111-4a2b-8c3d-9e8f7a6b5c4d")).first, 204);
  auto counts = ctx_->telemetry.counts();
  ASSERT_EQ(counts.size(), 1u);
  EXPECT_EQ(counts[0].pings, 3);
  // Three pings came from two ids, the default one twice, so the repeat raises pings but not
  // installs.
  EXPECT_EQ(counts[0].installs, 2);
  EXPECT_EQ(counts[0].app_version, "1.2.8");
  EXPECT_EQ(counts[0].os, "linux");
  // One day in seconds: the same install now opens a second entry instead of raising the first.
  clock_.advance(86400);
  EXPECT_EQ(post_json("/api/public/telemetry/ping", ping()).first, 204);
  EXPECT_EQ(ctx_->telemetry.counts().size(), 2u);
}

TEST_F(Telemetry, InstallIdIsNotStored) {
  ASSERT_EQ(post_json("/api/public/telemetry/ping", ping()).first, 204);
  auto lock = ctx_->db.lock();
  store::Statement st(ctx_->db.raw(), "SELECT install_hash FROM telemetry_seen");
  ASSERT_TRUE(st.step());
  // Looks for the first eight characters of the default id, so even a partly readable copy would
  // fail.
  EXPECT_EQ(st.column_text(0).find("4f1c2a9e"), std::string::npos);
}

TEST_F(Telemetry, InvalidPingsAreRefused) {
  std::vector<json> bad;
  // Four broken variants for each of six fields give 24 bodies, each wrong in one place only.
  for (const char* key : {"app", "appVersion", "arch", "installId", "os", "osVersion"}) {
    json missing = ping();
    missing.erase(key);
    bad.push_back(missing);
    json wrong_type = ping();
    wrong_type[key] = 5;
    bad.push_back(wrong_type);
    json too_long = ping();
    too_long[key] = std::string(100, 'a');
    bad.push_back(too_long);
    json odd_chars = ping();
    odd_chars[key] = "a'; DROP TABLE telemetry_daily;--";
    bad.push_back(odd_chars);
  }
  for (const auto& body : bad) {
    auto [status, reply] = post_json("/api/public/telemetry/ping", body);
    EXPECT_EQ(status, 400) << body.dump();
    EXPECT_EQ(reply["message"], "The ping is not valid.");
  }
  // 204800 spaces are no valid JSON either; expecting 413 rather than 400 shows that size is
  // judged first.
  auto big = api().Post("/api/public/telemetry/ping", std::string(200 * 1024, ' '), "application/json");
  EXPECT_EQ(big->status, 413);
  // Covers the whole test: none of the refused pings may leave a count behind.
  EXPECT_TRUE(ctx_->telemetry.counts().empty());
}

TEST_F(Telemetry, EmptyOsVersionIsAccepted) {
  json body = ping();
  body["osVersion"] = "";
  EXPECT_EQ(post_json("/api/public/telemetry/ping", body).first, 204);
}

}  // namespace
}  // namespace quillet::testing
