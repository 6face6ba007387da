/*
 * Wraps the system calls for checking, reading and writing files and for making folders. Reads go
 * through open_regular_file, which accepts only regular files, and whole-file writes go through a
 * StagedFile that is committed once every byte is written. Paths taken here must pass
 * is_usable_path, directly or, for writes, as StagedFile decides.
 */
#include "file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <filesystem>

#include "staged_file.h"

namespace quillet::core {
namespace {

// Reads errno, so it must run before another call can change it.
Error system_error(const char* what, const std::string& path) {
    return Error{std::string(what) + " " + path + ": " + std::strerror(errno)};
}

bool write_all(int fd, std::string_view bytes) {
    const char* data = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, data, left);
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        // A write may accept only part: if 4 of 10 bytes go out, the next round starts at the
        // fifth with 6 left.
        data += written;
        left -= static_cast<std::size_t>(written);
    }
    return true;
}

}  // namespace

bool is_usable_path(std::string_view path) {
    // c_str() ends at the first null byte, so a path containing one would name a different file.
    return !path.empty() && path.find('\0') == std::string_view::npos;
}

bool path_exists(const std::string& path) {
    struct stat info {};
    // stat follows links, so a dangling link counts as absent, as does a path that may not be
    // inspected.
    return is_usable_path(path) && ::stat(path.c_str(), &info) == 0;
}

Result<OpenedFile> open_regular_file(const std::string& path) {
    if (!is_usable_path(path)) return Error{"not a usable path"};
    // O_NONBLOCK keeps the open itself from waiting on a pipe with no writer.
    UniqueFd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
    if (!fd.valid()) return system_error("cannot open", path);
    struct stat info {};
    // Inspects the open descriptor, not the path, so the file checked is the one that will be read
    // even if the path is replaced meanwhile.
    if (::fstat(fd.get(), &info) != 0) return system_error("cannot inspect", path);
    if (!S_ISREG(info.st_mode)) return Error{"not a regular file: " + path};
    return OpenedFile{std::move(fd), static_cast<std::uint64_t>(info.st_size)};
}

Result<std::string> read_whole_file(const std::string& path) {
    auto opened = open_regular_file(path);
    if (!opened) return opened.error();
    const int fd = opened.value().fd.get();

    std::string content;
    // The size only reserves memory; the loop reads until end of file, so a file that has grown or
    // shrunk is still read correctly.
    content.reserve(static_cast<std::size_t>(opened.value().size));
    std::array<char, 1 << 16> chunk{};
    while (true) {
        const ssize_t got = ::read(fd, chunk.data(), chunk.size());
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
    auto staged = StagedFile::create(path);
    if (!staged) return staged.error();
    if (!write_all(staged.value().fd(), bytes)) {
        // The message is built before discard, which could change errno.
        Error error = system_error("cannot write", staged.value().temp_path());
        staged.value().discard();
        return error;
    }
    return staged.value().commit();
}

bool make_directories(const std::string& path, unsigned mode) {
    if (!is_usable_path(path)) return false;
    std::error_code error;
    // Normalizing first means "/a/b/../c" creates "/a" and "/a/c" but never "/a/b".
    const std::filesystem::path folder = std::filesystem::path(path).lexically_normal();
    std::filesystem::path built;
    for (const auto& part : folder) {
        built /= part;
        if (part.empty() || part == "/" || part == "." || part == "..") continue;
        if (::mkdir(built.c_str(), static_cast<mode_t>(mode)) != 0 && errno != EEXIST) return false;
    }
    // EEXIST above also covers a plain file in the way, so the result is checked here.
    return std::filesystem::is_directory(folder, error);
}

}  // namespace quillet::core
