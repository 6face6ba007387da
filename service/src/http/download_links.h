#pragma once
// Short-lived download links: the file id, the owner and an expiry, signed with
// HMAC-SHA256. The link alone grants access, so it is bound to one file and one account.
#include <cstdint>
#include <string>

#include "http/service_context.h"

namespace quillet::http {

std::string make_download_url(const ServiceContext& ctx, const std::string& file_id, int64_t user_id,
                              int64_t expires_at);
// True when the signature is ours, the link has not expired and the owner is as signed.
bool download_link_valid(const ServiceContext& ctx, const std::string& file_id, const std::string& user_text,
                         const std::string& expires_text, const std::string& signature);

}  // namespace quillet::http
