#pragma once
// Whole-file reads and writes on a descriptor the host handed over, from offset 0 whatever
// the descriptor's position. Plain system calls, safe to run off the main thread.
#include <cstddef>

#include "core/result.h"

namespace quillet::webext {

// Reads the file into `buffer`, which holds `capacity` bytes (its size when the read
// began). Gives the number of bytes read: fewer when the file shrank meanwhile. A file that
// grew past `capacity` is an error, as is any failed read: the page never gets a part of a
// file as if it were the whole.
core::Result<std::size_t> read_whole(int fd, void* buffer, std::size_t capacity);

// Writes all `size` bytes from offset 0.
core::Status write_whole(int fd, const void* data, std::size_t size);

}  // namespace quillet::webext
