#pragma once
// Whole-file reads and crash-safe whole-file writes. The messages in returned errors are
// for diagnosis; commands replace them with their own sentence for the user.
#include <cstdint>
#include <string>
#include <string_view>

#include "result.h"
#include "unique_fd.h"

namespace quillet::core {

// A path the file system can be asked about: not empty and without NUL bytes (a NUL
// would silently cut the path short at the system call).
bool is_usable_path(std::string_view path);

// True when the file system reports a file or folder there (links followed); false on any
// failure.
bool path_exists(const std::string& path);

struct OpenedFile {
    UniqueFd fd;         // read-only, positioned at the start
    std::uint64_t size;  // when it was opened
};

// Opens a regular file for reading. Folders, pipes and devices are refused so that no
// reader can ever block on them.
Result<OpenedFile> open_regular_file(const std::string& path);

// Reads a regular file to its end. Folders, pipes and devices are refused so that a
// command can never block on them.
Result<std::string> read_whole_file(const std::string& path);

// Replaces (or creates) the file at `path` with exactly `bytes`: the bytes go to a new
// temporary file in the same folder, are flushed to disk, and the temporary file is renamed
// over the target (a StagedFile, staged_file.h). An existing file keeps its permissions
// (and, where allowed, its owner); a new one gets the usual default permissions under the
// umask. On any failure the temporary file is removed and the old file is left as it was. The folder must exist.
// A symbolic link to an existing file is followed, so the file it names is replaced.
Status write_file_atomically(const std::string& path, std::string_view bytes);

// Creates `path` and any missing parents with the given permissions; true when the folder
// exists afterwards.
bool make_directories(const std::string& path, unsigned mode = 0700);

}  // namespace quillet::core
