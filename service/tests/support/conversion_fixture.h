#pragma once
// A running service with two signed-in accounts, and the calls of the conversion API.
#include "store/job_store.h"
#include "store/sqlite_db.h"
#include "support/documents.h"
#include "support/service_fixture.h"

namespace quillet::testing {

// The job table of a fresh database holding one user (id 1), for the queue without a service.
struct JobTable {
  JobTable();
  TempDir dir;
  store::Db db;
  store::JobStore jobs;
};

class ConversionTest : public ServiceTest {
protected:
  void configure(Config& c) override {
    c.converter_workers = 2;
    c.converter_seconds = 120;
  }
  void SetUp() override;

  httplib::Result post_file(const std::string& path, const std::string& token, const std::string& name,
                            const std::string& bytes, const std::string& type = "application/pdf",
                            const httplib::MultipartFormDataItems& fields = {}, const httplib::Headers& headers = {});
  // The job id, or "" with a failure recorded.
  std::string start_job(const std::string& job, const std::string& token, const std::string& pdf,
                        const httplib::Headers& headers = {});
  // The job's status record once it has finished or failed.
  json wait_for_job(const std::string& id, const std::string& token);
  httplib::Result result_of(const std::string& id, const std::string& job, const std::string& token);
  // Starts, waits, and returns the result's bytes (a failure is recorded if it did not finish).
  std::string convert(const std::string& job, const std::string& pdf);
  int64_t job_rows();

  TempDir scratch_;
  std::string alice_, bob_;
};

}  // namespace quillet::testing
