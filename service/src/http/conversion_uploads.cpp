/*
 * Streams a multipart upload to disk, checks it and turns it into a job folder ready for the
 * queue, and sends finished files back. receive_job drives the upload: it makes the folder, lets
 * receive_conversion_upload write the file and collect the form fields, then tests the content
 * against the kind of conversion. A refusal removes the folder and answers the request. The job is
 * not enqueued here; that is left to the caller.
 */
#include "http/conversion_uploads.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "core/text.h"
#include "crypto/encoding.h"
#include "crypto/hashes.h"
#include "http/api_helpers.h"
#include "http/file_response.h"
#include "jobs/office_checks.h"

namespace quillet::http {
namespace {
// Applies to each form field by itself, not to their sum.
constexpr size_t kMaxFieldBytes = 4096;

// Lower-cased text after the last dot: "Report.DOCX" gives "docx". A name without a dot, one
// ending in a dot, or an extension with other characters gives an empty string.
std::string extension_of(const std::string& name) {
  size_t dot = name.rfind('.');
  if (dot == std::string::npos || dot + 1 >= name.size()) return "";
  std::string ext = name.substr(dot + 1);
  std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return ext.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789") == std::string::npos ? ext : "";
}
}  // namespace

ConversionUpload receive_conversion_upload(ServiceContext& ctx, const httplib::Request& req,
                                           const httplib::ContentReader& reader, const std::string& path) {
  ConversionUpload up;
  if (!req.is_multipart_form_data()) {
    up.error = "Send the file as multipart form data.";
    return up;
  }
  std::ofstream out;
  bool have_file = false, in_file = false, too_large = false, field_too_long = false, write_failed = false;
  size_t written = 0;
  std::string field_name, field_value;
  // A field's end is not announced, so it is stored when the next part begins and once more after
  // the reader returns. For a repeated name the last value wins.
  auto finish_field = [&] {
    if (!field_name.empty()) up.fields[field_name] = field_value;
    field_name.clear();
    field_value.clear();
  };
  bool read_ok = reader(
      [&](const httplib::MultipartFormData& part) {
        finish_field();
        in_file = false;
        if (part.name == "file" && !have_file) {
          have_file = in_file = true;
          up.file_name = text::clean_file_name(part.filename.empty() ? "document" : part.filename);
          up.extension = extension_of(up.file_name);
          out.open(path, std::ios::binary | std::ios::trunc);
          // The assignment sets the flag and the negation returns false, which stops the reader.
          // The same idiom is used for the limits below.
          if (!out) return !(write_failed = true);
        } else if (part.name != "file") {
          field_name = part.name;
        }
        return true;
      },
      [&](const char* data, size_t n) {
        if (in_file) {
          // Tested before writing, so the file on disk never grows past the limit.
          if (written + n > ctx.config.max_upload_bytes) return !(too_large = true);
          out.write(data, static_cast<std::streamsize>(n));
          written += n;
          return static_cast<bool>(out) || !(write_failed = true);
        }
        if (field_name.empty()) return true;  // a second file is skipped
        if (field_value.size() + n > kMaxFieldBytes) return !(field_too_long = true);
        field_value.append(data, n);
        return true;
      });
  finish_field();
  if (out.is_open()) {
    // Buffered bytes may fail to reach the disk only now, so the stream is tested again after the
    // flush.
    out.flush();
    write_failed = write_failed || !out;
    out.close();
  }
  // The specific causes come first: a callback that stops the reader also makes read_ok false, and
  // would otherwise be reported as an incomplete upload.
  if (too_large) {
    up.status = 413;
    up.error = "The file is larger than " + std::to_string(ctx.config.max_upload_bytes / (1024 * 1024)) + " MB.";
  } else if (write_failed) {
    up.status = 500;
    up.error = "Could not store the file. Please try again.";
  } else if (field_too_long || !read_ok) {
    up.error = "The upload was incomplete. Please try again.";
  } else if (!have_file || written == 0) {
    up.error = "Choose a file to convert.";
  } else {
    up.ok = true;
    up.status = 200;
  }
  return up;
}

std::string file_head(const std::string& path, size_t bytes) {
  std::ifstream in(path, std::ios::binary);
  std::string head(bytes, '\0');
  in.read(head.data(), static_cast<std::streamsize>(bytes));
  // A file shorter than asked gives just its own bytes, and one that cannot be opened gives an
  // empty string.
  head.resize(static_cast<size_t>(std::max<std::streamsize>(0, in.gcount())));
  return head;
}

// Receives the upload into a new job's folder and checks it fits the conversion's input.
NewJob receive_job(ServiceContext& ctx, jobs::JobQueue& queue, const jobs::ConversionKind& kind, int64_t user_id,
                   const httplib::Request& req, httplib::Response& res, const httplib::ContentReader& reader) {
  store::JobRecord job;
  job.id = new_job_id();
  job.user_id = user_id;
  job.kind = kind.name;
  job.status = store::kJobQueued;
  job.created_at = ctx.clock.now_seconds();
  std::error_code ec;
  std::filesystem::create_directories(queue.job_folder(job.id), ec);
  const std::string upload = queue.job_folder(job.id) + "/upload";
  ConversionUpload up = receive_conversion_upload(ctx, req, reader, upload);
  // Every refusal after the folder exists goes through here. The empty NewJob tells the caller
  // that the answer has been sent.
  auto refuse = [&](int status, const std::string& message) {
    std::filesystem::remove_all(queue.job_folder(job.id), ec);
    send_error(res, status, message);
    return NewJob{};
  };
  if (!up.ok) return refuse(up.status, up.error);
  job.input_name = up.file_name;
  if (kind.input == jobs::InputKind::Pdf) {
    // The marker may stand anywhere in the first 1024 bytes, so a PDF with some bytes before its
    // header is accepted.
    if (file_head(upload, 1024).find("%PDF-") == std::string::npos) return refuse(400, "Only PDF files can be converted here.");
    job.input_ext = "pdf";
  } else {
    if (!jobs::is_office_extension(up.extension)) return refuse(400, "Choose a Word, Excel or PowerPoint file.");
    job.input_ext = up.extension;
    std::string why = jobs::check_office_file(jobs::read_text_file(upload), up.extension);
    if (!why.empty()) return refuse(400, why);
  }
  // The rename waits until input_ext is set, because input_path is worked out from the job record.
  std::filesystem::rename(upload, queue.input_path(job), ec);
  if (ec) return refuse(500, "Could not store the file. Please try again.");
  return NewJob{job, up.fields};
}


// 16 random bytes become 22 characters from letters, digits, "-" and "_", so the id holds no slash
// or dot when used for a folder.
std::string new_job_id() { return encoding::base64url(crypto::random_bytes(16)); }

void send_file(httplib::Response& res, const std::string& path, const std::string& mime_type,
               const std::string& download_name) {
  // Headers are added only once the body is set, so the 404 carries no download name.
  if (!set_file_body(res, path, mime_type)) return send_error(res, 404, "The result is no longer available.");
  if (!download_name.empty()) res.set_header("Content-Disposition", attachment_disposition(download_name));
  res.set_header("Cache-Control", "private, no-store");
  res.status = 200;
}

}  // namespace quillet::http
