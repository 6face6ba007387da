#pragma once
// Stored file bytes under the data folder, named by their SHA-256. An upload streams into
// a private temporary file and becomes visible only by a rename after it is complete and
// flushed, so a crash part-way leaves nothing under the final names; leftovers in the
// temporary folder are removed at the next start.
#include <cstdint>
#include <memory>
#include <optional>
#include <sodium.h>
#include <string>
#include <string_view>

namespace quillet::store {

struct StoredBlob {
  std::string sha256_hex;
  int64_t size = 0;
};

class BlobUpload {
public:
  BlobUpload(std::string temp_path, int fd, std::string files_dir, size_t max_bytes);
  ~BlobUpload();  // removes the temporary file unless committed
  BlobUpload(const BlobUpload&) = delete;
  BlobUpload& operator=(const BlobUpload&) = delete;

  // False when writing failed or the size limit was passed.
  bool write(const char* data, size_t n);
  bool too_large() const { return too_large_; }
  int64_t size() const { return size_; }
  std::string_view head() const { return head_; }  // the first bytes, to check the type
  // Flushes, names the file by its hash and moves it into place.
  std::optional<StoredBlob> commit();

private:
  std::string temp_path_;
  int fd_;
  std::string files_dir_;
  size_t max_bytes_;
  int64_t size_ = 0;
  bool too_large_ = false;
  bool failed_ = false;
  bool committed_ = false;
  std::string head_;
  crypto_hash_sha256_state hash_{};
};

class BlobStore {
public:
  explicit BlobStore(std::string data_dir);  // creates its folders; throws with a sentence
  std::unique_ptr<BlobUpload> begin_upload(size_t max_bytes);
  std::string path_for(const std::string& sha256_hex) const;
  void remove(const std::string& sha256_hex);
  // Removes temporary files left by an interrupted upload; returns how many.
  int sweep_temporary_files();

private:
  std::string files_dir_;
  std::string temp_dir_;
};

}  // namespace quillet::store
