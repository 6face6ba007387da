/*
 * Takes a PDF from a multipart form into blob storage and deletes stored files again. While the
 * reader runs, callbacks pass file bytes to the upload and gather text fields, and failures are
 * noted in flags that are turned into an answer afterwards. Adding and deleting both hold
 * ctx.blob_mutex, which keeps blobs and file records in step.
 */
#include "http/file_uploads.h"

#include "core/text.h"
#include "crypto/encoding.h"
#include "crypto/hashes.h"

namespace quillet::http {
namespace {
constexpr size_t kMaxFieldBytes = 4096;

bool looks_like_pdf(std::string_view head) { return head.find("%PDF-") != std::string_view::npos; }
}  // namespace

UploadOutcome receive_pdf_upload(ServiceContext& ctx, int64_t user_id, const httplib::ContentReader& reader,
                                 const std::function<void(const std::string&, const std::string&)>& field_seen,
                                 const std::function<bool()>& file_allowed) {
  std::unique_ptr<store::BlobUpload> upload;
  std::string file_name;
  std::string field_name, field_value;
  bool in_file = false, refused = false, field_too_long = false, storage_failed = false;
  auto finish_field = [&] {
    if (!field_name.empty() && !in_file) field_seen(field_name, field_value);
    field_name.clear();
    field_value.clear();
  };

  bool read_ok = reader(
      [&](const httplib::MultipartFormData& part) {
        finish_field();
        in_file = false;
        if (part.name == "file" && !part.filename.empty()) {
          if (upload) return true;  // one file per upload; later ones are skipped
          // The assignment inside the negation sets the flag and yields false, which stops the
          // reader; the same form is used for the other failures.
          if (!file_allowed()) return !(refused = true);
          upload = ctx.blobs.begin_upload(ctx.config.max_upload_bytes);
          if (!upload) return !(storage_failed = true);
          file_name = text::clean_file_name(part.filename);
          in_file = true;
        } else {
          // An empty field_name marks a skipped file, so a nameless part gets "?" to stay under
          // the field size limit.
          field_name = part.name.empty() ? "?" : part.name;
        }
        return true;
      },
      [&](const char* data, size_t n) {
        // A failed write counts as a storage failure only if the size limit was not the cause; the
        // comma then yields false.
        if (in_file) return upload->write(data, n) || (storage_failed = !upload->too_large(), false);
        if (field_name.empty()) return true;  // a skipped extra file
        if (field_value.size() + n > kMaxFieldBytes) return !(field_too_long = true);
        field_value.append(data, n);
        return true;
      });
  // The last field has no following part to trigger its delivery.
  finish_field();

  // A callback that stops the reader also makes read_ok false, so the specific causes are tested
  // before the general "incomplete" answer.
  if (refused) return {std::nullopt, 403, "The form has expired. Reload the page and try again."};
  if (upload && upload->too_large())
    return {std::nullopt, 413,
            "The file is larger than " + std::to_string(ctx.config.max_upload_bytes / (1024 * 1024)) + " MB."};
  if (storage_failed) return {std::nullopt, 500, "Could not store the file. Please try again."};
  if (field_too_long || !read_ok) return {std::nullopt, 400, "The upload was incomplete. Please try again."};
  if (!upload) return {std::nullopt, 400, "Choose a PDF file to upload."};
  if (upload->size() == 0 || !looks_like_pdf(upload->head())) return {std::nullopt, 400, "Only PDF files can be uploaded."};

  store::FileRecord record;
  record.id = encoding::base64url(crypto::random_bytes(16));
  record.user_id = user_id;
  record.name = file_name;
  record.mime_type = "application/pdf";
  record.created_at = ctx.clock.now_seconds();
  {
    // The bytes reach their final name before the row that points at them exists.
    std::lock_guard lock(ctx.blob_mutex);
    auto blob = upload->commit();
    if (!blob) return {std::nullopt, 500, "Could not store the file. Please try again."};
    record.size = blob->size;
    record.sha256_hex = blob->sha256_hex;
    ctx.files.add(record);
  }
  return {record, 201, ""};
}

bool delete_stored_file(ServiceContext& ctx, int64_t user_id, const std::string& file_id) {
  // Without the lock, an upload of the same bytes could commit its blob just before this removes
  // it, leaving a new record without content.
  std::lock_guard lock(ctx.blob_mutex);
  auto file = ctx.files.find(file_id);
  if (!file || file->user_id != user_id || !ctx.files.remove(file_id, user_id)) return false;
  // Files with equal content share one blob under their hash, so it goes only with the last record
  // that refers to it.
  if (ctx.files.references_to(file->sha256_hex) == 0) ctx.blobs.remove(file->sha256_hex);
  return true;
}

}  // namespace quillet::http
