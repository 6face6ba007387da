/*
 * Moves whole files between a descriptor and memory, looping over partial transfers. Offsets are
 * explicit and start at zero, so the descriptor's own position is neither used nor moved.
 */
#include "descriptor_io.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

namespace quillet::webext {
namespace {

// Reads errno, so it must directly follow the failed call.
core::Error system_error(const char* what) { return core::Error{std::string(what) + ": " + std::strerror(errno)}; }

// pread that retries interruptions; -1 on failure.
ssize_t read_at(int fd, void* into, std::size_t count, off_t offset) {
    for (;;) {
        const ssize_t got = ::pread(fd, into, count, offset);
        if (got >= 0 || errno != EINTR) return got;
    }
}

}  // namespace

core::Result<std::size_t> read_whole(int fd, void* buffer, std::size_t capacity) {
    auto* into = static_cast<char*>(buffer);
    std::size_t done = 0;
    while (done < capacity) {
        const ssize_t got = read_at(fd, into + done, capacity - done, static_cast<off_t>(done));
        if (got < 0) return system_error("cannot read");
        if (got == 0) return done;  // the file shrank since it was measured
        done += static_cast<std::size_t>(got);
    }
    // A full buffer does not prove the end was reached. With a capacity of 100 and a file now 101
    // bytes long, this one-byte read succeeds and the result is an error, not a cut-off file. It
    // also runs for a capacity of zero.
    char probe = 0;
    const ssize_t more = read_at(fd, &probe, 1, static_cast<off_t>(done));
    if (more < 0) return system_error("cannot read");
    if (more > 0) return core::Error{"the file grew while it was read"};
    return done;
}

core::Status write_whole(int fd, const void* data, std::size_t size) {
    const auto* from = static_cast<const char*>(data);
    std::size_t done = 0;
    while (done < size) {
        const ssize_t written = ::pwrite(fd, from + done, size - done, static_cast<off_t>(done));
        if (written < 0) {
            // Nothing was written in this case, so the same range is tried again.
            if (errno == EINTR) continue;
            return system_error("cannot write");
        }
        done += static_cast<std::size_t>(written);
    }
    return core::success();
}

}  // namespace quillet::webext
