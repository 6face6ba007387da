#pragma once
// Receiving a PDF from a multipart form into storage, and removing one. Shared by the
// website's file page and the API.
#include <httplib.h>

#include <functional>
#include <optional>
#include <string>

#include "http/service_context.h"
#include "store/stores.h"

namespace quillet::http {

struct UploadOutcome {
  std::optional<store::FileRecord> file;
  int status = 400;
  std::string error;  // one sentence when file is empty
};

// `field_seen` receives each small text field as it arrives; `file_allowed` is asked when
// the file part begins (the website checks its form token there) and may refuse it.
UploadOutcome receive_pdf_upload(ServiceContext& ctx, int64_t user_id, const httplib::ContentReader& reader,
                                 const std::function<void(const std::string&, const std::string&)>& field_seen,
                                 const std::function<bool()>& file_allowed);

bool delete_stored_file(ServiceContext& ctx, int64_t user_id, const std::string& file_id);

}  // namespace quillet::http
