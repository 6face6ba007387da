/*
 * Hashes an upload while it streams into a temporary file, then renames that file to its hash
 * under `files/`, in a subfolder named by the first two hex digits. BlobStore hands out a
 * BlobUpload, which owns the descriptor and the temporary path until it is committed or destroyed.
 * A caller writes chunks in order and commits once; the hash that comes back is the key for
 * `path_for` and `remove`.
 */
#include "store/blob_store.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <stdexcept>

#include "crypto/encoding.h"

namespace quillet::store {
namespace fs = std::filesystem;

namespace {
// The name becomes part of a path, so just 64 lower-case hex digits pass; a slash, a dot or an
// upper-case digit is refused.
bool valid_hex_name(const std::string& s) {
  if (s.size() != 64) return false;
  for (char c : s)
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  return true;
}

// A rename is recorded in the folder, not in the file, so the folder needs its own flush. Best
// effort: a folder that can't be opened is skipped.
void fsync_dir(const std::string& dir) {
  int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd >= 0) {
    ::fsync(fd);
    ::close(fd);
  }
}
}  // namespace

BlobUpload::BlobUpload(std::string temp_path, int fd, std::string files_dir, size_t max_bytes)
    : temp_path_(std::move(temp_path)), fd_(fd), files_dir_(std::move(files_dir)), max_bytes_(max_bytes) {
  crypto_hash_sha256_init(&hash_);
}

BlobUpload::~BlobUpload() {
  if (fd_ >= 0) ::close(fd_);
  if (!committed_) ::unlink(temp_path_.c_str());
}

bool BlobUpload::write(const char* data, size_t n) {
  if (failed_ || too_large_) return false;
  // Checked before any byte is written: with a limit of 10 and 8 stored, a chunk of 2 fits and a
  // chunk of 3 is refused whole.
  if (static_cast<size_t>(size_) + n > max_bytes_) {
    too_large_ = true;
    return false;
  }
  if (head_.size() < 1024) head_.append(data, std::min(n, 1024 - head_.size()));
  crypto_hash_sha256_update(&hash_, reinterpret_cast<const unsigned char*>(data), n);
  size_t done = 0;
  // `write` may take part of the chunk or be interrupted by a signal, so the loop resumes at
  // `done`.
  while (done < n) {
    ssize_t w = ::write(fd_, data + done, n - done);
    if (w < 0 && errno == EINTR) continue;
    // Sets the flag and returns false in one step; later writes and `commit` then refuse.
    if (w <= 0) return !(failed_ = true);
    done += static_cast<size_t>(w);
  }
  size_ += static_cast<int64_t>(n);
  return true;
}

std::optional<StoredBlob> BlobUpload::commit() {
  if (failed_ || too_large_ || committed_) return std::nullopt;
  if (::fsync(fd_) != 0) return std::nullopt;
  ::close(fd_);
  // Keeps the destructor from closing a descriptor number that may have been reused since.
  fd_ = -1;
  unsigned char digest[crypto_hash_sha256_BYTES];
  crypto_hash_sha256_final(&hash_, digest);
  std::string hex = encoding::hex(std::string_view(reinterpret_cast<char*>(digest), sizeof digest));
  std::string dir = files_dir_ + "/" + hex.substr(0, 2);
  std::error_code ec;
  fs::create_directories(dir, ec);
  std::string final_path = dir + "/" + hex;
  // The same bytes stored before: keep the existing copy.
  if (::access(final_path.c_str(), F_OK) == 0) {
    ::unlink(temp_path_.c_str());
  } else if (::rename(temp_path_.c_str(), final_path.c_str()) != 0) {
    // `committed_` is still false here, so the destructor deletes the temporary file.
    return std::nullopt;
  }
  fsync_dir(dir);
  committed_ = true;
  return StoredBlob{hex, size_};
}

BlobStore::BlobStore(std::string data_dir) : files_dir_(data_dir + "/files"), temp_dir_(data_dir + "/tmp") {
  std::error_code ec;
  fs::create_directories(files_dir_, ec);
  fs::create_directories(temp_dir_, ec);
  // Errors from the two calls above are dropped; this check decides, and folders that already
  // exist pass.
  if (!fs::is_directory(files_dir_) || !fs::is_directory(temp_dir_))
    throw std::runtime_error("Could not create the file folders under " + data_dir + ".");
}

std::unique_ptr<BlobUpload> BlobStore::begin_upload(size_t max_bytes) {
  // `mkostemp` replaces the X's in place, so `pattern` then holds the real path.
  // `sweep_temporary_files` looks for the same `upload-` prefix.
  std::string pattern = temp_dir_ + "/upload-XXXXXX";
  int fd = ::mkostemp(pattern.data(), O_CLOEXEC);
  if (fd < 0) return nullptr;
  return std::make_unique<BlobUpload>(pattern, fd, files_dir_, max_bytes);
}

std::string BlobStore::path_for(const std::string& sha256_hex) const {
  if (!valid_hex_name(sha256_hex)) return {};
  return files_dir_ + "/" + sha256_hex.substr(0, 2) + "/" + sha256_hex;
}

void BlobStore::remove(const std::string& sha256_hex) {
  std::string path = path_for(sha256_hex);
  if (!path.empty()) ::unlink(path.c_str());
}

// Goes by name alone and can't tell a leftover from a running upload, so call it before uploads
// begin.
int BlobStore::sweep_temporary_files() {
  int removed = 0;
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(temp_dir_, ec)) {
    if (entry.path().filename().string().rfind("upload-", 0) == 0 && fs::remove(entry.path(), ec)) ++removed;
  }
  return removed;
}

}  // namespace quillet::store
