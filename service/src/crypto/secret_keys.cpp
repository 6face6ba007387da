/*
 * Loads the master key from its file, or makes one first, and derives four separate keys from it.
 * The file is the single source: even a key just created is read back through the same permission
 * and length checks. After derivation the master copy is wiped and callers work with the derived
 * keys. seal and open_sealed are a pair that share one byte layout.
 */
#include "crypto/secret_keys.h"

#include <fcntl.h>
#include <sodium.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "crypto/hashes.h"

namespace quillet::crypto {
namespace {

constexpr size_t kMasterKeyBytes = 32;

// Loops because read may return fewer bytes than asked. A signal (EINTR) is retried; an early end
// or another error fails.
bool read_exact(int fd, std::string& out, size_t n) {
  out.assign(n, '\0');
  size_t got = 0;
  while (got < n) {
    ssize_t r = ::read(fd, out.data() + got, n - got);
    if (r < 0 && errno == EINTR) continue;
    if (r <= 0) return false;
    got += static_cast<size_t>(r);
  }
  char extra;
  return ::read(fd, &extra, 1) == 0;  // exactly n bytes, nothing more
}

// The id and the fixed eight-byte context select the key, so the same master and id give the same
// result at each start. Changing either makes data sealed under the old key unreadable.
std::string derive(const std::string& master, uint64_t id) {
  std::string sub(32, '\0');
  crypto_kdf_derive_from_key(reinterpret_cast<unsigned char*>(sub.data()), sub.size(), id, "QLSERVCE",
                             reinterpret_cast<const unsigned char*>(master.data()));
  return sub;
}

}  // namespace

KeyLoadResult load_or_create_keys(const std::string& path) {
  std::string master;
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0 && errno == ENOENT) {
    // A key written to a temporary file and linked into place: a crash never leaves a
    // short key behind, and two starts at once agree on one key.
    std::string tmp = path + ".tmp" + std::to_string(::getpid());
    int out = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (out < 0) return {std::nullopt, "Could not create the secret key file " + path + "."};
    master = random_bytes(kMasterKeyBytes);
    bool ok = ::write(out, master.data(), master.size()) == static_cast<ssize_t>(master.size()) && ::fsync(out) == 0;
    ::close(out);
    // EEXIST means another start linked its key first. That counts as success, because the open
    // below reads the winner's file and replaces the bytes in master.
    if (ok) ok = ::link(tmp.c_str(), path.c_str()) == 0 || errno == EEXIST;
    ::unlink(tmp.c_str());
    if (!ok) return {std::nullopt, "Could not create the secret key file " + path + "."};
    fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  }
  if (fd < 0) return {std::nullopt, "Could not read the secret key file " + path + "."};
  struct stat st{};
  // 077 covers the group and other bits: 0600 leaves 0 and passes, 0640 leaves 040 and is refused.
  if (::fstat(fd, &st) != 0 || (st.st_mode & 077) != 0) {
    ::close(fd);
    return {std::nullopt, "The secret key file " + path + " must be readable by its owner only (chmod 600)."};
  }
  bool ok = read_exact(fd, master, kMasterKeyBytes);
  ::close(fd);
  if (!ok) return {std::nullopt, "The secret key file " + path + " must hold exactly 32 bytes."};
  // The ids follow the field order of SecretKeys, so reordering the fields would swap the keys.
  SecretKeys keys{derive(master, 1), derive(master, 2), derive(master, 3), derive(master, 4)};
  sodium_memzero(master.data(), master.size());
  return {keys, ""};
}

std::string seal(std::string_view key, std::string_view plain) {
  std::string nonce = random_bytes(crypto_secretbox_NONCEBYTES);
  // Layout is nonce (24 bytes), MAC (16), then ciphertext: 20 plain bytes become 60. The nonce is
  // new for each call and travels in front because opening needs it.
  std::string out = nonce;
  out.resize(nonce.size() + crypto_secretbox_MACBYTES + plain.size());
  crypto_secretbox_easy(reinterpret_cast<unsigned char*>(out.data() + nonce.size()),
                        reinterpret_cast<const unsigned char*>(plain.data()), plain.size(),
                        reinterpret_cast<const unsigned char*>(nonce.data()),
                        reinterpret_cast<const unsigned char*>(key.data()));
  return out;
}

std::optional<std::string> open_sealed(std::string_view key, std::string_view sealed) {
  // Without this check the unsigned subtraction below would wrap. Exactly 40 bytes is allowed and
  // stands for an empty text.
  if (sealed.size() < crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES) return std::nullopt;
  std::string plain(sealed.size() - crypto_secretbox_NONCEBYTES - crypto_secretbox_MACBYTES, '\0');
  if (crypto_secretbox_open_easy(reinterpret_cast<unsigned char*>(plain.data()),
                                 reinterpret_cast<const unsigned char*>(sealed.data() + crypto_secretbox_NONCEBYTES),
                                 sealed.size() - crypto_secretbox_NONCEBYTES,
                                 reinterpret_cast<const unsigned char*>(sealed.data()),
                                 reinterpret_cast<const unsigned char*>(key.data())) != 0)
    return std::nullopt;
  return plain;
}

}  // namespace quillet::crypto
