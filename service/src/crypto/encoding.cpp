/*
 * Turns raw bytes into text and, for URL-safe Base64, back again. The Base64 and hex functions
 * size a buffer, let libsodium fill it and then drop the terminating zero it writes. Decoding
 * checks the alphabet first and reports bad input as nullopt. Base32 is done by hand with a small
 * bit buffer.
 */
#include "crypto/encoding.h"

#include <sodium.h>

namespace quillet::encoding {

std::string base64url(std::string_view bytes) {
  const int variant = sodium_base64_VARIANT_URLSAFE_NO_PADDING;
  std::string out(sodium_base64_encoded_len(bytes.size(), variant), '\0');
  sodium_bin2base64(out.data(), out.size(), reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(),
                    variant);
  out.resize(out.size() - 1);  // the encoder's terminating zero
  return out;
}

std::string base64(std::string_view bytes) {
  const int variant = sodium_base64_VARIANT_ORIGINAL;
  std::string out(sodium_base64_encoded_len(bytes.size(), variant), '\0');
  sodium_bin2base64(out.data(), out.size(), reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(),
                    variant);
  out.resize(out.size() - 1);
  return out;
}

bool is_base64url_text(std::string_view text) {
  for (char c : text) {
    bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
    if (!ok) return false;
  }
  return true;
}

std::optional<std::string> from_base64url(std::string_view text) {
  if (!is_base64url_text(text)) return std::nullopt;
  // Decoded data is shorter than its text, so text.size() bytes are enough; len then gives the
  // real size.
  std::string out(text.size(), '\0');
  size_t len = 0;
  if (sodium_base642bin(reinterpret_cast<unsigned char*>(out.data()), out.size(), text.data(), text.size(), nullptr,
                        &len, nullptr, sodium_base64_VARIANT_URLSAFE_NO_PADDING) != 0)
    return std::nullopt;
  out.resize(len);
  return out;
}

std::string hex(std::string_view bytes) {
  // Two digits a byte plus the terminating zero: 2 bytes need 5, and 4 remain after pop_back.
  std::string out(bytes.size() * 2 + 1, '\0');
  sodium_bin2hex(out.data(), out.size(), reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
  out.pop_back();
  return out;
}

std::string base32(std::string_view bytes) {
  static const char* alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZ234567";
  std::string out;
  unsigned buffer = 0;
  int bits = 0;
  for (unsigned char c : bytes) {
    // Old bits may shift out at the top; only the lowest `bits` are still unread, at most 12 here.
    buffer = (buffer << 8) | c;
    bits += 8;
    while (bits >= 5) {
      out += alphabet[(buffer >> (bits - 5)) & 31];
      bits -= 5;
    }
  }
  // Pads the last group with zero bits on the right: the byte 0xFF gives 31 ('7'), then 3 bits
  // become 28 ('4'), so "74".
  if (bits > 0) out += alphabet[(buffer << (5 - bits)) & 31];
  return out;
}

}  // namespace quillet::encoding
