#pragma once
// Argon2id password hashes (libsodium's crypto_pwhash string format, which records its
// own parameters). Hashing is memory-hard on purpose, so at most `concurrency` run at once.
#include <memory>
#include <semaphore>
#include <string>
#include <string_view>

#include "config/config.h"

namespace quillet::crypto {

class PasswordHasher {
public:
  PasswordHasher(PasswordHashing strength, int concurrency);
  std::string hash(std::string_view password);
  bool verify(std::string_view stored_hash, std::string_view password);
  // Spends the same work as a real verification; used when no account matches, so an
  // unknown e-mail takes as long as a wrong password.
  void verify_dummy(std::string_view password);

private:
  unsigned long long ops_;
  size_t mem_;
  std::counting_semaphore<256> slots_;
  std::string dummy_hash_;
};

}  // namespace quillet::crypto
