#include "staged_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "file_io.h"
#include "random_bytes.h"

namespace quillet::core {
namespace {

Error system_error(const char* what, const std::string& path) {
    return Error{std::string(what) + " " + path + ": " + std::strerror(errno)};
}

std::string folder_of(const std::string& path) {
    const auto slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

std::string name_of(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The real file behind a symbolic link, so that saving through a link updates the file
// it names instead of replacing the link itself.
std::string resolve_target(const std::string& path) {
    struct stat link_info {};
    if (::lstat(path.c_str(), &link_info) != 0 || !S_ISLNK(link_info.st_mode)) return path;
    char* resolved = ::realpath(path.c_str(), nullptr);
    if (resolved == nullptr) return path;  // a dangling link is replaced like a missing file
    std::string target(resolved);
    std::free(resolved);
    return target;
}

// Creates a new, empty temporary file next to `target`; "" when none could be made.
std::string create_temp_beside(const std::string& target, mode_t mode, UniqueFd& fd_out) {
    // Keep the temporary name well inside NAME_MAX even for very long file names.
    std::string base = name_of(target).substr(0, 100);
    const std::string folder = folder_of(target);
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::array<unsigned char, 6> random{};
        fill_random(random);
        char suffix[16];
        std::snprintf(suffix, sizeof suffix, "%02x%02x%02x%02x%02x%02x", random[0], random[1], random[2],
                      random[3], random[4], random[5]);
        std::string candidate = folder + "/." + base + "." + suffix + ".tmp";
        const int fd = ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd >= 0) {
            fd_out = UniqueFd(fd);
            return candidate;
        }
        if (errno != EEXIST) return {};
    }
    return {};
}

void sync_folder(const std::string& folder) {
    UniqueFd fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.valid()) ::fsync(fd.get());
}

}  // namespace

Result<StagedFile> StagedFile::create(const std::string& path) {
    if (!is_usable_path(path)) return Error{"not a usable path"};
    std::string target = resolve_target(path);

    struct stat existing {};
    const bool exists = ::stat(target.c_str(), &existing) == 0;
    if (exists && !S_ISREG(existing.st_mode)) return Error{"not a regular file: " + target};

    // A new file is created with 0666 so that the umask (and any default ACL) applies as it
    // would to any new file; an existing file's content stays private until its own
    // permissions are copied over.
    UniqueFd fd;
    std::string temp = create_temp_beside(target, exists ? 0600 : 0666, fd);
    if (temp.empty()) return system_error("cannot create a temporary file beside", target);
    StagedFile staged(std::move(target), std::move(temp), std::move(fd));

    if (exists) {
        // Ownership can only be kept when allowed (root saving someone's file); not fatal.
        [[maybe_unused]] const int owner_kept = ::fchown(staged.fd(), existing.st_uid, existing.st_gid);
        if (::fchmod(staged.fd(), existing.st_mode & 07777) != 0) {
            Error error = system_error("cannot set permissions of", staged.temp_);
            staged.discard();
            return error;
        }
    }
    return staged;
}

StagedFile::StagedFile(StagedFile&& other) noexcept
    : target_(std::move(other.target_)), temp_(std::exchange(other.temp_, std::string())), fd_(std::move(other.fd_)) {}

StagedFile& StagedFile::operator=(StagedFile&& other) noexcept {
    if (this != &other) {
        discard();
        target_ = std::move(other.target_);
        temp_ = std::exchange(other.temp_, std::string());
        fd_ = std::move(other.fd_);
    }
    return *this;
}

StagedFile::~StagedFile() { discard(); }

Result<std::uint64_t> StagedFile::size() const {
    struct stat info {};
    if (!fd_.valid() || ::fstat(fd_.get(), &info) != 0) return Error{"cannot inspect " + temp_};
    return static_cast<std::uint64_t>(info.st_size);
}

Status StagedFile::commit() {
    if (temp_.empty() || !fd_.valid()) return Error{"nothing staged for " + target_};
    auto fail = [&](const char* what) {
        Error error = system_error(what, temp_);
        discard();
        return error;
    };
    if (::fsync(fd_.get()) != 0) return fail("cannot flush");
    if (!fd_.close_checked()) return fail("cannot close");
    if (::rename(temp_.c_str(), target_.c_str()) != 0) return fail("cannot replace the target with");
    temp_.clear();
    sync_folder(folder_of(target_));
    return success();
}

void StagedFile::discard() {
    fd_.reset();
    if (!temp_.empty()) ::unlink(temp_.c_str());
    temp_.clear();
}

}  // namespace quillet::core
