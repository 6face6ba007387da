/*
 * Hashes and verifies passwords with libsodium while a semaphore limits how many run at once. Both
 * hash and verify hold a slot for the whole computation, and further callers wait. The strength
 * chosen at construction applies to new hashes; verify uses the parameters stored in the hash
 * itself.
 */
#include "crypto/passwords.h"

#include <sodium.h>

#include <stdexcept>

namespace quillet::crypto {
namespace {
// Releasing in the destructor returns the slot even when hash throws.
struct SlotGuard {
  std::counting_semaphore<256>& s;
  explicit SlotGuard(std::counting_semaphore<256>& sem) : s(sem) { s.acquire(); }
  ~SlotGuard() { s.release(); }
};
}  // namespace

PasswordHasher::PasswordHasher(PasswordHashing strength, int concurrency)
    : slots_(std::max(1, std::min(concurrency, 256))) {
  switch (strength) {
    case PasswordHashing::Interactive:
      ops_ = crypto_pwhash_OPSLIMIT_INTERACTIVE;
      mem_ = crypto_pwhash_MEMLIMIT_INTERACTIVE;
      break;
    case PasswordHashing::Moderate:
      ops_ = crypto_pwhash_OPSLIMIT_MODERATE;
      mem_ = crypto_pwhash_MEMLIMIT_MODERATE;
      break;
    case PasswordHashing::Minimum:
      ops_ = crypto_pwhash_OPSLIMIT_MIN;
      mem_ = crypto_pwhash_MEMLIMIT_MIN;
      break;
  }
  // Must come last: hash needs ops_ and mem_, and the same strength makes verify_dummy cost as
  // much as checking a hash made here.
  dummy_hash_ = hash("quillet-dummy-password-for-timing");
}

std::string PasswordHasher::hash(std::string_view password) {
  SlotGuard slot(slots_);
  char out[crypto_pwhash_STRBYTES];
  if (crypto_pwhash_str_alg(out, password.data(), password.size(), ops_, mem_, crypto_pwhash_ALG_ARGON2ID13) != 0)
    throw std::runtime_error("Out of memory while hashing a password.");
  return out;
}

bool PasswordHasher::verify(std::string_view stored_hash, std::string_view password) {
  std::string stored(stored_hash);  // needs a terminating zero
  SlotGuard slot(slots_);
  return crypto_pwhash_str_verify(stored.c_str(), password.data(), password.size()) == 0;
}

void PasswordHasher::verify_dummy(std::string_view password) { (void)verify(dummy_hash_, password); }

}  // namespace quillet::crypto
