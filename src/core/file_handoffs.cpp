/*
 * Keeps open files in a map from token to Pending and moves each through its short life. An offer
 * stores the file with a deadline, take gives out a descriptor, and a write then ends in
 * finish_write or finish_fill. Erasing an entry destroys what it still owns, so whatever must
 * survive is moved or copied out first.
 */
#include "file_handoffs.h"

#include <fcntl.h>

#include <array>
#include <utility>

#include "random_bytes.h"

namespace quillet::core {
namespace {

// 256 random bits, as hex: never guessed, never repeated.
std::string new_token() {
    std::array<unsigned char, 32> random{};
    fill_random(random);
    static constexpr char kHex[] = "0123456789abcdef";
    std::string token;
    token.reserve(random.size() * 2);
    for (const unsigned char byte : random) {
        // High half first: the byte 0xa7 becomes "a7", and 32 bytes give 64 characters.
        token.push_back(kHex[byte >> 4]);
        token.push_back(kHex[byte & 0x0f]);
    }
    return token;
}

}  // namespace

FileHandoffs::FileHandoffs(Clock clock, HandoffLimits limits) : clock_(std::move(clock)), limits_(limits) {}

std::string FileHandoffs::add(Pending pending) {
    drop_expired();
    std::string token = new_token();
    while (pending_.contains(token)) token = new_token();
    pending_.emplace(token, std::move(pending));
    return token;
}

std::string FileHandoffs::offer_read(UniqueFd file) {
    Pending pending{HandoffPurpose::Read, clock_() + limits_.claim_within, std::move(file), std::nullopt, {}};
    return add(std::move(pending));
}

std::string FileHandoffs::offer_write(std::string path, StagedFile staged) {
    Pending pending{HandoffPurpose::Write, clock_() + limits_.claim_within, UniqueFd(), std::move(staged),
                    std::move(path)};
    return add(std::move(pending));
}

std::string FileHandoffs::offer_fill(UniqueFd file) {
    // A fill is a Write entry without a staged file; finish_write and finish_fill tell the two
    // kinds apart by that alone.
    Pending pending{HandoffPurpose::Write, clock_() + limits_.claim_within, std::move(file), std::nullopt, {}};
    return add(std::move(pending));
}

Result<UniqueFd> FileHandoffs::take(std::string_view token, HandoffPurpose purpose) {
    drop_expired();
    const auto found = pending_.find(token);
    if (found == pending_.end()) return Error{"unknown or expired token"};
    Pending& pending = found->second;
    if (pending.purpose != purpose || pending.taken) {
        // The text is chosen before the erase, since `pending` refers into the map.
        Error error{pending.taken ? "descriptor already taken" : "token made for another command"};
        pending_.erase(found);
        return error;
    }
    if (purpose == HandoffPurpose::Read) {
        // Moved out first, because erasing the entry would close the descriptor.
        UniqueFd file = std::move(pending.file);
        pending_.erase(found);
        return file;
    }
    const int own = pending.staged ? pending.staged->fd() : pending.file.get();
    // The duplicate shares the file offset with the host's own descriptor, and it is closed on
    // exec.
    UniqueFd copy(::fcntl(own, F_DUPFD_CLOEXEC, 0));
    if (!copy.valid()) {
        pending_.erase(found);
        return Error{"cannot duplicate the descriptor"};
    }
    pending.taken = true;
    // The time starts anew at the claim. With the default limits, an offer made at 0 s and claimed
    // at 20 s now expires at 620 s instead of 30 s.
    pending.deadline = clock_() + limits_.finish_within;
    return copy;
}

Status FileHandoffs::finish_write(std::string_view token, std::string_view path, std::uint64_t size) {
    drop_expired();
    const auto found = pending_.find(token);
    if (found == pending_.end()) return Error{"unknown or expired token"};
    // Taking the entry out of the map before any check spends the token on every path below; an
    // early return destroys the staged file uncommitted.
    Pending pending = std::move(found->second);
    pending_.erase(found);
    if (pending.purpose != HandoffPurpose::Write || !pending.staged) return Error{"token made for another command"};
    if (!pending.taken) return Error{"nothing was written"};
    if (pending.path != path) return Error{"token made for another file"};
    // The size is measured on the file itself, so a web process that stopped part-way is noticed
    // before the commit.
    auto written = pending.staged->size();
    if (!written) return written.error();
    if (written.value() != size) return Error{"the file holds a different number of bytes than announced"};
    return pending.staged->commit();
}

Status FileHandoffs::finish_fill(std::string_view token) {
    drop_expired();
    const auto found = pending_.find(token);
    if (found == pending_.end()) return Error{"unknown or expired token"};
    const bool fill = found->second.purpose == HandoffPurpose::Write && !found->second.staged;
    const bool taken = found->second.taken;
    // Closes the host's descriptor; the flags were copied above because `found` is invalid from
    // here on.
    pending_.erase(found);
    if (!fill) return Error{"token made for another command"};
    if (!taken) return Error{"nothing was written"};
    return success();
}

void FileHandoffs::drop_expired() {
    const auto now = clock_();
    // An entry is already expired at its exact deadline.
    std::erase_if(pending_, [now](const auto& entry) { return entry.second.deadline <= now; });
}

}  // namespace quillet::core
