// Jobs survive a restart of the service: a job that was running runs again once, then fails.
#include <filesystem>
#include <thread>

#include "store/job_store.h"
#include "support/child_service.h"
#include "support/conversion_fixture.h"
#include "support/documents.h"
#include "support/service_fixture.h"

namespace quillet::testing {
namespace {

namespace fs = std::filesystem;

// Works on the job table alone, with no service process: a job that is claimed and never ended
// looks just like one whose service died.
TEST(JobRestart, InterruptedJobsRunOnceMoreThenFail) {
  JobTable table;
  auto& db = table.db;
  auto& jobs = table.jobs;
  struct Case {
    const char* id;
    const char* status;
    int attempts_before;
    const char* status_after;
  };
  const Case cases[] = {
      {"first-try", "queued", 0, "started"},  // claimed once and interrupted
      {"second-try", "queued", 1, "started"},  // claimed a second time and interrupted
      {"waiting", "queued", 0, "queued"},      // never claimed
  };
  for (const auto& c : cases) {
    store::JobRecord j;
    j.id = c.id;
    j.user_id = 1;
    j.kind = "pdf-to-text";
    j.input_name = "a.pdf";
    j.input_ext = "pdf";
    j.status = c.status;
    // "waiting" gets the later time, 10 against 1, so that the two claims below take the other
    // jobs and leave it untouched.
    j.created_at = c.id[0] == 'w' ? 10 : 1;
    jobs.add(j);
    auto lock = db.lock();
    // The count of earlier attempts is written straight into the row after the job is added. The
    // lock lasts until the end of this round of the loop.
    store::Statement st(db.raw(), "UPDATE jobs SET attempts = ?2 WHERE id = ?1");
    st.bind(1, std::string(c.id)).bind(2, int64_t{c.attempts_before});
    st.run();
  }
  // Each claim uses up one attempt: "first-try" goes from 0 to 1 and "second-try" from 1 to 2. The
  // order matters, since the expectations below depend on which two jobs were taken.
  ASSERT_EQ(jobs.claim_next()->id, "first-try");
  ASSERT_EQ(jobs.claim_next()->id, "second-try");
  // With a limit of 2 attempts, the job at 1 is queued again and the job at 2 fails with the given
  // sentence. "waiting" was never claimed, so it appears in neither count.
  auto counts = jobs.recover_interrupted(2, "Interrupted.", 100, 200);
  EXPECT_EQ(counts.requeued, 1);
  EXPECT_EQ(counts.failed, 1);
  EXPECT_EQ(jobs.find("first-try")->status, "queued");
  EXPECT_EQ(jobs.find("second-try")->status, "failed");
  EXPECT_EQ(jobs.find("second-try")->error, "Interrupted.");
  EXPECT_EQ(jobs.find("waiting")->status, "queued");
}

// Kills a real service in the middle of a text recognition job, starts another on the same data
// folder and follows the same job id to its end.
TEST(JobRestart, ServiceKilledDuringAJobFinishesItAfterRestartWithoutLeftovers) {
  TempDir dir;
  const std::string data = dir.path() + "/data";
  std::map<std::string, std::string> env = {{"QUILLET_DATA_DIR", data},
                                             {"QUILLET_LISTEN_PORT", "0"},
                                             {"QUILLET_PASSWORD_HASHING", "minimum"},
                                             {"QUILLET_CONVERTER_WORKERS", "1"}};
  ASSERT_EQ(run_service_command({"user", "add", "job@example.com"}, env, "job password\n").exit_code, 0);
  // The words put into the scan are looked for in the finished PDF, which shows that the rerun did
  // the real work and did not merely change the status.
  std::string scan = scan_pdf(dir.path(), {"RESTARTED SERVICE"});
  std::string token, id;
  // Called for the first service only. The token it returns is used again after the restart, so
  // the session has to survive along with the job.
  auto login = [&](httplib::Client& client) {
    auto r = client.Post("/api/auth/desktop/login", R"({"email":"job@example.com","password":"job password"})",
                         "application/json");
    return parse_body(r)["token"].get<std::string>();
  };
  {
    ChildService service(env);
    httplib::Client client("127.0.0.1", service.port());
    token = login(client);
    auto created = client.Post("/api/convert/jobs/ocr-pdf", {{"Authorization", "Bearer " + token}},
                               httplib::MultipartFormDataItems{{"file", scan, "scan.pdf", "application/pdf"}});
    ASSERT_EQ(created->status, 200) << created->body;
    id = parse_body(created)["jobId"];
    std::string status;
    // Polls for up to 400 × 25 ms, about ten seconds, until the single worker has claimed the job.
    // A kill before that would only test a job still in the queue.
    for (int i = 0; i < 400 && status != "started"; ++i) {
      status = parse_body(client.Get("/api/convert/jobs/" + id, {{"Authorization", "Bearer " + token}}))["status"];
      if (status != "started") std::this_thread::sleep_for(std::chrono::milliseconds(25));
    }
    ASSERT_EQ(status, "started");
    std::this_thread::sleep_for(std::chrono::milliseconds(300));  // the converter is under way
    service.kill_now();
  }
  ChildService restarted(env);
  httplib::Client client("127.0.0.1", restarted.port());
  std::string status;
  json body;
  // Allows 1200 × 100 ms, about two minutes, for the whole rerun. "failed" ends the loop as well,
  // so a broken rerun is reported at once, with the last answer as the message.
  for (int i = 0; i < 1200 && status != "finished" && status != "failed"; ++i) {
    body = parse_body(client.Get("/api/convert/jobs/" + id, {{"Authorization", "Bearer " + token}}));
    // An answer without a status reads as an empty string, and polling goes on instead of
    // throwing.
    status = body.value("status", "");
    if (status != "finished") std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  EXPECT_EQ(status, "finished") << body.dump();
  auto result = client.Get("/api/convert/jobs/" + id + "/result?tool=ocr-pdf", {{"Authorization", "Bearer " + token}});
  ASSERT_EQ(result->status, 200);
  EXPECT_NE(pdf_text(dir.path(), result->body).find("RESTARTED"), std::string::npos);
  // The killed service had no chance to stop its converter or empty the work folder, so both must
  // have been dealt with by the time the job has finished again.
  EXPECT_EQ(processes_inside(data + "/work"), 0);
  EXPECT_TRUE(fs::is_empty(data + "/work"));
}

}  // namespace
}  // namespace quillet::testing
