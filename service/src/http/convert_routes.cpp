// Conversions: queued jobs (create, status, result) and the synchronous calls (Office to
// PDF and the edit layout through the same queue; adding and removing a password in the request).
#include <filesystem>

#include "core/log.h"
#include "http/api_helpers.h"
#include "http/conversion_uploads.h"
#include "http/routes.h"
#include "jobs/converters.h"
#include "jobs/office_checks.h"
#include "jobs/pdf_passwords.h"

namespace quillet::http {
namespace {

namespace fs = std::filesystem;
using httplib::ContentReader;
using httplib::Request;
using httplib::Response;

// Compared with key.size(), so the limit counts bytes of the header value.
constexpr size_t kMaxIdempotencyKey = 200;
// Sent alike for a missing job, another user's job and a mismatched "tool", so the answer doesn't
// reveal that a job exists.
const char* kJobNotFound = "This conversion was not found. It may have expired; please run it again.";

// Cuts at the last dot, so "report.v2.docx" gives "report.v2". A dot in first place does not start
// an extension: ".docx" stays whole.
std::string base_name(const std::string& file_name) {
  size_t dot = file_name.rfind('.');
  return dot == std::string::npos || dot == 0 ? file_name : file_name.substr(0, dot);
}

std::string read_all(const std::string& path) { return jobs::read_text_file(path); }

// The user's own job, or nothing (another user's job is answered like a missing one).
std::optional<store::JobRecord> own_job(ServiceContext& ctx, const std::string& id, int64_t user_id) {
  auto job = ctx.jobs.find(id);
  if (!job || job->user_id != user_id) return std::nullopt;
  return job;
}

// An overlong key becomes an empty string, just like a missing header, so queue_once then queues
// the job with no duplicate check.
std::string idempotency_key(const Request& req) {
  std::string key = req.get_header_value("Idempotency-Key");
  return key.size() <= kMaxIdempotencyKey ? key : std::string();
}

// Queues `job`, or finds the job an earlier request with the same key created. The id of
// the job that answers the request.
std::optional<std::string> queue_once(ServiceContext& ctx, jobs::JobQueue& queue, const store::JobRecord& job,
                                      const std::string& key, Response& res) {
  if (key.empty()) {
    queue.enqueue(job);
    return job.id;
  }
  // Held across the lookup, the enqueue and the remembering. Otherwise two requests with one key
  // could both find nothing and both queue a job.
  std::lock_guard lock(queue.key_mutex());
  int64_t now = ctx.clock.now_seconds();
  // The last argument is the cutoff time: a key older than the idempotency window no longer counts
  // and the upload runs as a new job.
  if (auto earlier = ctx.jobs.job_for_key(job.user_id, key, now - queue.settings().idempotency_seconds)) {
    // receive_job has already stored this upload under its own job, which neither answer below
    // uses, so it goes before the kinds are compared.
    queue.discard(job.id);  // converts nothing again
    if (earlier->kind != job.kind) {
      send_error(res, 422, "This Idempotency-Key was already used for another conversion.");
      return std::nullopt;
    }
    return earlier->job_id;
  }
  // Queued before the key is remembered, so an enqueue that throws leaves no key pointing at a job
  // that was never queued.
  queue.enqueue(job);
  ctx.jobs.remember_key(job.user_id, key, job.kind, job.id, now);
  return job.id;
}

// Expects a finished job. The download keeps the upload's name with the result's extension:
// "report.docx" with result_ext "pdf" becomes "report.pdf". A kind that is no longer known falls
// back to "bin".
void send_result(jobs::JobQueue& queue, const store::JobRecord& job, Response& res) {
  auto kind = jobs::find_conversion(job.kind);
  std::string ext = kind ? kind->result_ext : "bin";
  send_file(res, queue.result_path(job), jobs::mime_type_for(ext), base_name(job.input_name) + "." + ext);
}

// The helpers send their own error answers, so an empty user, job or id means the response is
// complete and the function just returns.
void create_job(ServiceContext& ctx, jobs::JobQueue& queue, const Request& req, Response& res,
                const ContentReader& reader) {
  auto kind = jobs::find_conversion(req.matches[1]);
  if (!kind || !kind->queued_by_clients) return send_error(res, 404, "This conversion is not available.");
  auto user = require_desktop_user(ctx, req, res);
  if (!user) return;
  NewJob created = receive_job(ctx, queue, *kind, user->id, req, res, reader);
  if (!created.job) return;
  auto id = queue_once(ctx, queue, *created.job, idempotency_key(req), res);
  if (!id) return;
  // Read back because the id may belong to an earlier job that is already running or finished. If
  // its record is gone, the status falls back to queued.
  auto job = ctx.jobs.find(*id);
  send_json(res, 200, json{{"jobId", *id}, {"status", job ? job->status : store::kJobQueued}});
}

void office_to_pdf(ServiceContext& ctx, jobs::JobQueue& queue, const Request& req, Response& res,
                   const ContentReader& reader) {
  auto user = require_desktop_user(ctx, req, res);
  if (!user) return;
  // The kind is dereferenced directly, so "office-to-pdf" must remain a name that find_conversion
  // knows.
  NewJob created = receive_job(ctx, queue, *jobs::find_conversion("office-to-pdf"), user->id, req, res, reader);
  if (!created.job) return;
  auto id = queue_once(ctx, queue, *created.job, idempotency_key(req), res);
  if (!id) return;
  // Leaves time for queueing on top of the conversion's own limit: with converter_seconds at 120
  // the request waits up to 300 seconds.
  auto limit = std::chrono::seconds(2 * ctx.config.converter_seconds + 60);
  auto job = queue.wait_for_end(*id, limit);
  // No job has two meanings. With the record gone, as can happen when a repeated key led to an old
  // job, the answer is 410. With the record still there the wait ran out, and the job is kept, so
  // a retry with the same key can pick it up.
  if (!job) {
    if (!ctx.jobs.find(*id)) return send_error(res, 410, "This conversion's result is no longer kept. Please run it again.");
    return send_error(res, 503, "The service is busy. Please try again in a few minutes.");
  }
  if (job->status == store::kJobFailed) return send_error(res, 422, job->error);
  send_result(queue, *job, res);
}

// The words, boxes and fonts of every page, for retyping text. Built by a queued job like
// any conversion and answered at once; nothing of it is kept afterwards.
void edit_layout(ServiceContext& ctx, jobs::JobQueue& queue, const Request& req, Response& res,
                 const ContentReader& reader) {
  auto user = require_desktop_user(ctx, req, res);
  if (!user) return;
  NewJob created = receive_job(ctx, queue, *jobs::find_conversion("edit-layout"), user->id, req, res, reader);
  if (!created.job) return;
  // Queued directly, without an idempotency key, so the job belongs to this request alone and each
  // exit from here on discards it.
  queue.enqueue(*created.job);
  auto job = queue.wait_for_end(created.job->id, std::chrono::seconds(2 * ctx.config.converter_seconds + 60));
  if (!job) {
    queue.discard(created.job->id);
    return send_error(res, 503, "The service is busy. Please try again in a few minutes.");
  }
  if (job->status == store::kJobFailed) {
    queue.discard(job->id);
    return send_error(res, 422, job->error);
  }
  // The answer streams from a file already open, so the job's folder can go now.
  send_file(res, queue.result_path(*job), "application/json", "");
  queue.discard(job->id);
}

// Runs in the request's own thread and not through the queue. The upload touches the disk only
// until it is read into memory; the folder is removed before the checks, so none of the error
// returns has to tidy up.
void password_call(ServiceContext& ctx, jobs::JobQueue& queue, bool protect, const Request& req, Response& res,
                   const ContentReader& reader) {
  auto user = require_desktop_user(ctx, req, res);
  if (!user) return;
  // A fresh id for each call keeps simultaneous requests from writing to the same upload.pdf.
  const std::string folder = ctx.config.data_dir + "/work/sync-" + new_job_id();
  std::error_code ec;
  fs::create_directories(folder, ec);
  ConversionUpload up = receive_conversion_upload(ctx, req, reader, folder + "/upload.pdf");
  std::string bytes = up.ok ? read_all(folder + "/upload.pdf") : "";
  fs::remove_all(folder, ec);
  (void)queue;
  if (!up.ok) return send_error(res, up.status, up.error);
  // The marker may start anywhere up to offset 1024, so a PDF with some leading bytes still
  // passes; at offset 1025 it is refused.
  if (bytes.find("%PDF-") == std::string::npos || bytes.find("%PDF-") > 1024)
    return send_error(res, 400, "Only PDF files can be converted here.");
  // A form without the field gives an empty password, which is left to protect_pdf or unlock_pdf
  // to judge.
  std::string password = up.fields.count("password") ? up.fields["password"] : "";
  jobs::PasswordOutcome outcome = protect ? jobs::protect_pdf(bytes, password) : jobs::unlock_pdf(bytes, password);
  if (outcome.status != 200) return send_error(res, outcome.status, outcome.error);
  res.set_header("Cache-Control", "private, no-store");
  res.status = 200;
  res.set_content(std::move(outcome.pdf), "application/pdf");
}

}  // namespace

// The handlers hold references to ctx and queue, so both must outlive the server's use of them.
void register_convert_routes(httplib::Server& server, ServiceContext& ctx, jobs::JobQueue& queue) {
  // Here the path segment is a conversion kind; in the two GET routes it is a job id, which may
  // also hold capitals and underscores.
  server.Post(R"(/api/convert/jobs/([a-z0-9-]{1,40}))",
              [&](const Request& req, Response& res, const ContentReader& reader) { create_job(ctx, queue, req, res, reader); });
  server.Get(R"(/api/convert/jobs/([A-Za-z0-9_-]{1,64}))", [&](const Request& req, Response& res) {
    auto user = require_desktop_user(ctx, req, res);
    if (!user) return;
    auto job = own_job(ctx, req.matches[1], user->id);
    if (!job) return send_error(res, 404, kJobNotFound);
    send_json(res, 200, json{{"status", job->status}, {"error", job->error}});
  });
  server.Get(R"(/api/convert/jobs/([A-Za-z0-9_-]{1,64})/result)", [&](const Request& req, Response& res) {
    auto user = require_desktop_user(ctx, req, res);
    if (!user) return;
    auto job = own_job(ctx, req.matches[1], user->id);
    // "tool" is optional, but when present it must equal the job's kind.
    if (!job || (req.has_param("tool") && req.get_param_value("tool") != job->kind))
      return send_error(res, 404, kJobNotFound);
    // Failure is tested first, since a failed job is also not finished and would otherwise get the
    // 409 that tells the client to keep waiting.
    if (job->status == store::kJobFailed) return send_error(res, 422, job->error);
    if (job->status != store::kJobFinished) return send_error(res, 409, "The conversion has not finished yet.");
    send_result(queue, *job, res);
  });
  server.Post("/api/convert/office-to-pdf", [&](const Request& req, Response& res, const ContentReader& reader) {
    office_to_pdf(ctx, queue, req, res, reader);
  });
  server.Post("/api/convert/edit-layout", [&](const Request& req, Response& res, const ContentReader& reader) {
    edit_layout(ctx, queue, req, res, reader);
  });
  server.Post("/api/convert/protect", [&](const Request& req, Response& res, const ContentReader& reader) {
    password_call(ctx, queue, true, req, res, reader);
  });
  server.Post("/api/convert/unlock", [&](const Request& req, Response& res, const ContentReader& reader) {
    password_call(ctx, queue, false, req, res, reader);
  });
}

}  // namespace quillet::http
