#pragma once
// The first half of a safe save: a new temporary file next to the target, to be filled and
// then either committed (flushed and renamed over the target) or discarded. Until it is
// committed the target is untouched; a staged file dropped without a commit removes its
// temporary file.
#include <cstdint>
#include <string>

#include "result.h"
#include "unique_fd.h"

namespace quillet::core {

class StagedFile {
public:
    // Stages a replacement for `path`. A symbolic link to an existing file is followed, so
    // the file it names is the one replaced. An existing file's permissions (and, where
    // allowed, its owner) are already on the temporary file; a new one gets the usual
    // default permissions under the umask. Fails when the folder is missing or not
    // writable, or when the target exists and is not a regular file.
    static Result<StagedFile> create(const std::string& path);

    StagedFile(StagedFile&& other) noexcept;
    StagedFile& operator=(StagedFile&& other) noexcept;
    StagedFile(const StagedFile&) = delete;
    StagedFile& operator=(const StagedFile&) = delete;
    ~StagedFile();

    // Open for writing, positioned at the start.
    int fd() const { return fd_.get(); }
    const std::string& temp_path() const { return temp_; }
    const std::string& target_path() const { return target_; }
    // Bytes in the temporary file now.
    Result<std::uint64_t> size() const;

    // Flushes the content to disk and renames it over the target. On failure the temporary
    // file is removed and the target is left as it was. Either way the staged file is spent.
    Status commit();
    // Removes the temporary file; the target is left as it was.
    void discard();

private:
    StagedFile(std::string target, std::string temp, UniqueFd fd)
        : target_(std::move(target)), temp_(std::move(temp)), fd_(std::move(fd)) {}

    std::string target_;
    std::string temp_;  // empty once committed or discarded
    UniqueFd fd_;
};

}  // namespace quillet::core
