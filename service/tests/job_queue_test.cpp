// The conversion workers pick up a job the moment it is queued, not at their next look at
// the table.
#include <filesystem>
#include <fstream>
#include <thread>

#include "core/clock.h"
#include "jobs/job_queue.h"
#include "support/conversion_fixture.h"

namespace quillet::testing {
namespace {

TEST(JobQueue, AnIdleWorkerStartsAQueuedJobAtOnce) {
  JobTable table;
  SystemClock clock;
  jobs::QueueSettings settings;
  settings.data_dir = table.dir.path() + "/data";
  settings.workers = 1;
  // So long that a worker which slept through the wake-up would miss the wait below.
  settings.idle_recheck = std::chrono::hours(1);
  jobs::JobQueue queue(table.jobs, clock, settings);
  queue.start();
  // Let the worker find the table empty and go to sleep first.
  std::this_thread::sleep_for(std::chrono::milliseconds(300));

  store::JobRecord job;
  job.id = "text-job";
  job.user_id = 1;
  job.kind = "pdf-to-text";
  job.input_name = "a.pdf";
  job.input_ext = "pdf";
  job.status = store::kJobQueued;
  job.created_at = clock.now_seconds();
  std::filesystem::create_directories(queue.job_folder(job.id));
  std::ofstream(queue.input_path(job), std::ios::binary) << text_pdf({{"Queued words arrive"}});
  queue.enqueue(job);

  auto ended = queue.wait_for_end(job.id, std::chrono::seconds(60));
  ASSERT_TRUE(ended.has_value()) << "the job did not end while the worker slept";
  EXPECT_EQ(ended->status, store::kJobFinished) << ended->error;
  std::ifstream result(queue.result_path(*ended));
  std::string text((std::istreambuf_iterator<char>(result)), std::istreambuf_iterator<char>());
  EXPECT_NE(text.find("Queued words arrive"), std::string::npos);
  queue.stop();
}

}  // namespace
}  // namespace quillet::testing
