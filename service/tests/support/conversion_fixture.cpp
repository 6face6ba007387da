/*
 * Drives the conversion API over HTTP as a client would: upload a PDF, poll the job until it ends,
 * fetch the result. Requests carry a bearer token from one of two accounts made during set-up, so
 * tests can compare what each user may see. Row counts bypass HTTP and read the service's database
 * directly. A separate small fixture sets up a job table with no service at all.
 */
#include "support/conversion_fixture.h"

#include <chrono>
#include <thread>

#include "store/migrations.h"
#include "store/sqlite_db.h"

namespace quillet::testing {

// Members are built in declaration order: the folder first, then the database file inside it, then
// the store that uses the database.
JobTable::JobTable() : db(dir.path() + "/jobs.db"), jobs(db) {
  store::apply_migrations(db);
  auto lock = db.lock();
  db.exec("INSERT INTO users (id, email, password_hash, created_at) VALUES (1, 'a@example.com', 'x', 0)");
}

void ConversionTest::SetUp() {
  // Must come first: accounts need the open context, and logins need the listening port.
  ServiceTest::SetUp();
  create_account("alice@example.com", "alice password");
  create_account("bob@example.com", "bob password");
  alice_ = login_token("alice@example.com", "alice password");
  bob_ = login_token("bob@example.com", "bob password");
}

httplib::Result ConversionTest::post_file(const std::string& path, const std::string& token, const std::string& name,
                                          const std::string& bytes, const std::string& type,
                                          const httplib::MultipartFormDataItems& fields,
                                          const httplib::Headers& headers) {
  httplib::MultipartFormDataItems items = fields;
  items.push_back({"file", bytes, name, type});
  httplib::Headers all = headers;
  if (!token.empty()) all.emplace("Authorization", "Bearer " + token);
  auto client = api();
  // Replaces the 20 seconds set by api(), since a request here may carry a large upload.
  client.set_read_timeout(std::chrono::seconds(300));
  return client.Post(path, all, items);
}

std::string ConversionTest::start_job(const std::string& job, const std::string& token, const std::string& pdf,
                                      const httplib::Headers& headers) {
  auto r = post_file("/api/convert/jobs/" + job, token, "Report.pdf", pdf, "application/pdf", {}, headers);
  EXPECT_TRUE(r);
  // EXPECT_TRUE records a failure but goes on, so a missing response must be caught before it is
  // dereferenced.
  if (!r) return "";
  EXPECT_EQ(r->status, 200) << r->body;
  return parse_body(r).value("jobId", "");
}

json ConversionTest::wait_for_job(const std::string& id, const std::string& token) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(240);
  json status;
  while (std::chrono::steady_clock::now() < deadline) {
    auto [code, body] = get_json("/api/convert/jobs/" + id, token);
    status = body;
    if (code != 200) break;
    // A failed job is returned like a finished one, with no test failure; the caller checks which
    // it got.
    if (body["status"] == "finished" || body["status"] == "failed") return body;
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
  }
  ADD_FAILURE() << "job did not end: " << status.dump();
  return status;
}

httplib::Result ConversionTest::result_of(const std::string& id, const std::string& job, const std::string& token) {
  return api().Get("/api/convert/jobs/" + id + "/result?tool=" + job, {{"Authorization", "Bearer " + token}});
}

std::string ConversionTest::convert(const std::string& job, const std::string& pdf) {
  std::string id = start_job(job, alice_, pdf);
  json status = wait_for_job(id, alice_);
  EXPECT_EQ(status["status"], "finished") << job << ": " << status.dump();
  auto r = result_of(id, job, alice_);
  if (!r || r->status != 200) {
    ADD_FAILURE() << job << ": no result";
    return "";
  }
  return r->body;
}

// Counts the jobs of all users. COUNT(*) yields one row even for an empty table, so there is a
// column to read after the step.
int64_t ConversionTest::job_rows() {
  auto lock = ctx_->db.lock();
  store::Statement st(ctx_->db.raw(), "SELECT COUNT(*) FROM jobs");
  st.step();
  return st.column_int(0);
}

}  // namespace quillet::testing
