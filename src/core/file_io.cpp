#include "file_io.h"

#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "random_bytes.h"

namespace quillet::core {
namespace {

Error system_error(const char* what, const std::string& path) {
    return Error{std::string(what) + " " + path + ": " + std::strerror(errno)};
}

class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() { reset(); }
    int get() const { return fd_; }
    bool valid() const { return fd_ >= 0; }
    // Closes now and reports whether the close succeeded (a write error can show up here).
    bool close_checked() {
        const int fd = fd_;
        fd_ = -1;
        return fd < 0 || ::close(fd) == 0;
    }
    void reset() {
        if (fd_ >= 0) ::close(fd_);
        fd_ = -1;
    }

private:
    int fd_;
};

bool write_all(int fd, std::string_view bytes) {
    const char* data = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, data, left);
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += written;
        left -= static_cast<std::size_t>(written);
    }
    return true;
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
std::string create_temp_beside(const std::string& target, mode_t mode, int& fd_out) {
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
            fd_out = fd;
            return candidate;
        }
        if (errno != EEXIST) return {};
    }
    return {};
}

void sync_folder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

bool is_usable_path(std::string_view path) {
    return !path.empty() && path.find('\0') == std::string_view::npos;
}

bool path_exists(const std::string& path) {
    struct stat info {};
    return is_usable_path(path) && ::stat(path.c_str(), &info) == 0;
}

Result<std::string> read_whole_file(const std::string& path) {
    if (!is_usable_path(path)) return Error{"not a usable path"};
    // O_NONBLOCK keeps the open itself from waiting on a pipe with no writer.
    FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
    if (!fd.valid()) return system_error("cannot open", path);
    struct stat info {};
    if (::fstat(fd.get(), &info) != 0) return system_error("cannot inspect", path);
    if (!S_ISREG(info.st_mode)) return Error{"not a regular file: " + path};

    std::string content;
    content.reserve(static_cast<std::size_t>(info.st_size));
    std::array<char, 1 << 16> chunk{};
    while (true) {
        const ssize_t got = ::read(fd.get(), chunk.data(), chunk.size());
        if (got < 0) {
            if (errno == EINTR) continue;
            return system_error("cannot read", path);
        }
        if (got == 0) break;
        content.append(chunk.data(), static_cast<std::size_t>(got));
    }
    return content;
}

Status write_file_atomically(const std::string& path, std::string_view bytes) {
    if (!is_usable_path(path)) return Error{"not a usable path"};
    const std::string target = resolve_target(path);

    struct stat existing {};
    const bool exists = ::stat(target.c_str(), &existing) == 0;
    if (exists && !S_ISREG(existing.st_mode)) return Error{"not a regular file: " + target};

    // A new file is created with 0666 so that the umask (and any default ACL) applies as it
    // would to any new file; an existing file's content stays private until its own
    // permissions are copied over.
    int raw_fd = -1;
    const std::string temp = create_temp_beside(target, exists ? 0600 : 0666, raw_fd);
    if (temp.empty()) return system_error("cannot create a temporary file beside", target);
    FileDescriptor fd(raw_fd);

    auto fail = [&](const char* what) {
        Error error = system_error(what, temp);
        fd.reset();
        ::unlink(temp.c_str());
        return error;
    };

    if (exists) {
        // Ownership can only be kept when allowed (root saving someone's file); not fatal.
        [[maybe_unused]] const int owner_kept = ::fchown(fd.get(), existing.st_uid, existing.st_gid);
        if (::fchmod(fd.get(), existing.st_mode & 07777) != 0) return fail("cannot set permissions of");
    }
    if (!write_all(fd.get(), bytes)) return fail("cannot write");
    if (::fsync(fd.get()) != 0) return fail("cannot flush");
    if (!fd.close_checked()) {
        Error error = system_error("cannot close", temp);
        ::unlink(temp.c_str());
        return error;
    }
    if (::rename(temp.c_str(), target.c_str()) != 0) {
        Error error = system_error("cannot replace", target);
        ::unlink(temp.c_str());
        return error;
    }
    sync_folder(folder_of(target));
    return success();
}

bool make_directories(const std::string& path, unsigned mode) {
    if (!is_usable_path(path)) return false;
    std::error_code error;
    const std::filesystem::path folder = std::filesystem::path(path).lexically_normal();
    std::filesystem::path built;
    for (const auto& part : folder) {
        built /= part;
        if (part.empty() || part == "/" || part == "." || part == "..") continue;
        if (::mkdir(built.c_str(), static_cast<mode_t>(mode)) != 0 && errno != EEXIST) return false;
    }
    return std::filesystem::is_directory(folder, error);
}

}  // namespace quillet::core
