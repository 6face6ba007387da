#pragma once
// Open files waiting to be handed to the interface's web process, each under a one-time
// token. A read_file or write_file call that asks for a descriptor opens or stages its file
// here and answers with the token; the web process then claims the descriptor with that
// token (take), and a write is finished by a second write_file call (finish_write).
//
// A token is good for the purpose it was made for, once, and for a limited time: any
// misuse forgets it, closing the file and removing a staged write's temporary file, so the
// target of an unfinished save is never touched. Used from one thread (the main loop).
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "result.h"
#include "staged_file.h"
#include "unique_fd.h"

namespace quillet::core {

enum class HandoffPurpose { Read, Write };

struct HandoffLimits {
    // From the command's answer until the web process claims the descriptor.
    std::chrono::milliseconds claim_within{std::chrono::seconds(30)};
    // From the claim until the write is finished (the web process writes the bytes meanwhile).
    std::chrono::milliseconds finish_within{std::chrono::minutes(10)};
};

class FileHandoffs {
public:
    using Clock = std::function<std::chrono::steady_clock::time_point()>;

    explicit FileHandoffs(Clock clock = &std::chrono::steady_clock::now, HandoffLimits limits = {});
    FileHandoffs(const FileHandoffs&) = delete;
    FileHandoffs& operator=(const FileHandoffs&) = delete;

    // Keeps an open file for one read; returns its token.
    std::string offer_read(UniqueFd file);
    // Keeps a staged save of `path` (the path as the interface named it); returns its token.
    std::string offer_write(std::string path, StagedFile staged);
    // Keeps a new, empty file for the web process to fill (a write token); finish_fill ends it.
    std::string offer_fill(UniqueFd file);

    // The descriptor for the token. A read token is spent here; a write token stays for
    // finish_write, and its descriptor is a duplicate (the host keeps its own to flush).
    Result<UniqueFd> take(std::string_view token, HandoffPurpose purpose);

    // Commits the save: the token must be a write token whose descriptor was taken, made for
    // the same `path`, and the file must hold exactly `size` bytes (anything else means the
    // web process stopped part-way). The token is spent in every case.
    Status finish_write(std::string_view token, std::string_view path, std::uint64_t size);
    // Ends a fill: the token must be a fill token whose descriptor was taken. The owner of the
    // file checks what arrived. The token is spent in every case.
    Status finish_fill(std::string_view token);

    // Forgets every token past its time (also done by every call above).
    void drop_expired();
    // Forgets every token: the page that held them is gone.
    void clear() { pending_.clear(); }
    std::size_t pending() const { return pending_.size(); }

private:
    struct Pending {
        HandoffPurpose purpose;
        std::chrono::steady_clock::time_point deadline;
        UniqueFd file;                     // reads and fills
        std::optional<StagedFile> staged;  // writes
        std::string path;                  // writes: the path the save was staged for
        bool taken = false;
    };

    std::string add(Pending pending);

    Clock clock_;
    HandoffLimits limits_;
    std::map<std::string, Pending, std::less<>> pending_;
};

}  // namespace quillet::core
