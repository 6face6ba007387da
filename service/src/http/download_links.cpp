/*
 * Builds and checks download links that carry their own proof, with no stored state.
 * make_download_url signs the file id, user and expiry, and download_link_valid recomputes that
 * signature from the texts received.
 */
#include "http/download_links.h"

#include "crypto/encoding.h"
#include "crypto/hashes.h"

namespace quillet::http {
namespace {
std::string signature_for(const ServiceContext& ctx, const std::string& file_id, const std::string& user_text,
                          const std::string& expires_text) {
  // The newlines keep the fields apart: without them user 1 with expiry 23 would sign the same
  // text as user 12 with expiry 3.
  return encoding::base64url(
      crypto::hmac_sha256(ctx.keys.download_links, "download\n" + file_id + "\n" + user_text + "\n" + expires_text));
}

bool all_digits(const std::string& s) {
  if (s.empty() || s.size() > 19) return false;
  for (char c : s)
    if (c < '0' || c > '9') return false;
  return true;
}
}  // namespace

std::string make_download_url(const ServiceContext& ctx, const std::string& file_id, int64_t user_id,
                              int64_t expires_at) {
  std::string user_text = std::to_string(user_id), expires_text = std::to_string(expires_at);
  return ctx.config.download_base_url + "/dl/" + file_id + "?u=" + user_text + "&e=" + expires_text +
         "&s=" + signature_for(ctx, file_id, user_text, expires_text);
}

bool download_link_valid(const ServiceContext& ctx, const std::string& file_id, const std::string& user_text,
                         const std::string& expires_text, const std::string& signature) {
  if (!all_digits(user_text) || !all_digits(expires_text)) return false;
  if (!crypto::constant_time_equal(signature_for(ctx, file_id, user_text, expires_text), signature)) return false;
  // The expiry second itself is already too late: a link with e=1000 fails when the clock reads
  // 1000.
  return std::stoll(expires_text) > ctx.clock.now_seconds();
}

}  // namespace quillet::http
