#pragma once
// Receiving the file of a conversion or an Ask call: the multipart field "file" streamed
// into a given path, and the small text fields beside it.
#include <httplib.h>

#include <map>
#include <string>

#include "http/service_context.h"
#include "jobs/converters.h"
#include "jobs/job_queue.h"

namespace quillet::http {

struct ConversionUpload {
  bool ok = false;
  int status = 400;
  std::string error;       // one sentence when not ok
  std::string file_name;   // cleaned
  std::string extension;   // lower case, without the dot; empty when the name has none
  std::map<std::string, std::string> fields;
};

ConversionUpload receive_conversion_upload(ServiceContext& ctx, const httplib::Request& req,
                                           const httplib::ContentReader& reader, const std::string& path);

struct NewJob {
  std::optional<store::JobRecord> job;  // set when the upload was accepted; otherwise the answer is sent
  std::map<std::string, std::string> fields;  // the form's text fields
};

// Receives the upload into a new job's folder and checks it fits the conversion's input.
NewJob receive_job(ServiceContext& ctx, jobs::JobQueue& queue, const jobs::ConversionKind& kind, int64_t user_id,
                   const httplib::Request& req, httplib::Response& res, const httplib::ContentReader& reader);

// The first bytes of a stored upload, for checking what it is.
std::string file_head(const std::string& path, size_t bytes);
std::string new_job_id();

// Sends a stored file as the response body; as a download when `download_name` is given.
void send_file(httplib::Response& res, const std::string& path, const std::string& mime_type,
               const std::string& download_name);

}  // namespace quillet::http
