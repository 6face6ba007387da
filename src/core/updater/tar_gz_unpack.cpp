/*
 * Reads a gzip-compressed tar stream once from front to back and recreates its files, folders and
 * symbolic links under one folder. Unpacker::run takes a 512-byte header at a time, checks it,
 * cleans the entry's name and passes it to the place_ method for its type. Each step must consume
 * exactly the entry's padded data, or the next header would be read from the wrong position. Links
 * made so far and the running size total are kept across entries, and the first error ends the
 * work with whatever was already written still in place.
 */
#include "tar_gz_unpack.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <memory>
#include <optional>
#include <set>
#include <string_view>
#include <vector>

#include "../unique_fd.h"

namespace quillet::core::updater {
namespace {

constexpr std::size_t kBlock = 512;
// GNU long names and pax headers beyond this are not from a release archive.
constexpr std::uint64_t kMaxMetaBytes = 64 * 1024;

Error broken() { return Error{"The update archive is damaged."}; }
Error unsafe() { return Error{"The update archive holds an unsafe entry."}; }
Error unwritable() { return Error{"Could not unpack the update."}; }

struct GzCloser {
    void operator()(gzFile_s* file) const { gzclose(file); }
};

class GzReader {
public:
    explicit GzReader(const std::string& path) : file_(gzopen(path.c_str(), "rb")) {}
    bool open() const { return file_ != nullptr; }
    // Exactly `length` bytes, or false (a truncated or corrupt stream).
    bool read(void* into, std::size_t length) {
        auto* out = static_cast<char*>(into);
        while (length > 0) {
            // gzread takes an unsigned length and returns an int, so large reads go in pieces of
            // at most 1 MiB.
            const unsigned piece = static_cast<unsigned>(std::min<std::size_t>(length, 1u << 20));
            const int got = gzread(file_.get(), out, piece);
            // Zero means the stream ended before `length` bytes arrived, which is as much a
            // failure here as a negative result.
            if (got <= 0) return false;
            out += got;
            length -= static_cast<std::size_t>(got);
        }
        return true;
    }

private:
    std::unique_ptr<gzFile_s, GzCloser> file_;
};

using Block = std::array<char, kBlock>;

// A header field that uses its full width has no closing NUL, so the length is bounded by the
// field as well.
std::string field(const Block& block, std::size_t offset, std::size_t length) {
    const char* start = block.data() + offset;
    return std::string(start, strnlen(start, length));
}

// Reads an octal header field with optional leading spaces and trailing spaces or NULs: "0000644"
// and a NUL give 420. Any other character makes the field invalid.
std::optional<std::uint64_t> octal(const Block& block, std::size_t offset, std::size_t length) {
    std::uint64_t value = 0;
    std::size_t i = offset;
    const std::size_t end = offset + length;
    while (i < end && block[i] == ' ') ++i;
    bool any = false;
    for (; i < end && block[i] >= '0' && block[i] <= '7'; ++i) {
        // A value below 2^60 stays below 2^63 after one more digit, so the multiplication cannot
        // wrap.
        if (value >> 60) return std::nullopt;
        value = value * 8 + static_cast<std::uint64_t>(block[i] - '0');
        any = true;
    }
    for (; i < end; ++i)
        if (block[i] != ' ' && block[i] != '\0') return std::nullopt;
    // A blank field is no value rather than 0; run() rejects that for a size but falls back to
    // 0644 for a mode.
    if (!any) return std::nullopt;
    return value;
}

// The sum covers the whole header, with the checksum's own eight bytes (148 to 155) counted as
// spaces. Bytes are taken as unsigned, since a signed char above 127 would lower the sum.
bool checksum_ok(const Block& block) {
    const auto stored = octal(block, 148, 8);
    if (!stored) return false;
    std::uint64_t sum = 0;
    for (std::size_t i = 0; i < kBlock; ++i)
        sum += (i >= 148 && i < 156) ? ' ' : static_cast<unsigned char>(block[i]);
    return sum == *stored;
}

// This has to be tested before the checksum: a zero block has no digits in its checksum field and
// would be reported as damage.
bool all_zero(const Block& block) {
    for (char c : block)
        if (c != 0) return false;
    return true;
}

// Rounds up to whole blocks: 0 stays 0, 1 and 512 give 512, 513 gives 1024.
std::uint64_t padded(std::uint64_t size) { return (size + kBlock - 1) / kBlock * kBlock; }

// Drops empty and "." parts, so "./a//b/" gives "a" and "b". The views point into `path`, whose
// text must outlive them.
std::vector<std::string_view> parts_of(std::string_view path) {
    std::vector<std::string_view> parts;
    while (!path.empty()) {
        const auto at = path.find('/');
        const auto part = path.substr(0, at);
        if (!part.empty() && part != ".") parts.push_back(part);
        if (at == std::string_view::npos) break;
        path.remove_prefix(at + 1);
    }
    return parts;
}

// The entry's name made relative and clean ("a/b"), "" for the root itself, nullopt when
// it is absolute or climbs.
std::optional<std::string> safe_name(std::string_view name) {
    if (name.starts_with('/')) return std::nullopt;
    std::string clean;
    for (auto part : parts_of(name)) {
        // Refused even where the name would stay inside, as in "a/../b".
        if (part == "..") return std::nullopt;
        if (!clean.empty()) clean += '/';
        clean += part;
    }
    return clean;
}

// Whether a link at `entry` pointing at `target` stays inside the folder, judged on the
// names alone (every link is checked this way, so none can lead out).
bool link_stays_inside(const std::string& entry, std::string_view target) {
    if (target.empty() || target.starts_with('/')) return false;
    // For a link "a/b/l" the depth starts at 2. The target "../../c" goes 1, 0, 1 and passes,
    // while "../../../c" reaches -1 and is refused.
    auto depth = static_cast<long>(parts_of(entry).size()) - 1;  // folders above the link
    for (auto part : parts_of(target)) {
        depth += part == ".." ? -1 : 1;
        if (depth < 0) return false;
    }
    return true;
}

// pax records "<length> <key>=<value>\n"; only path and linkpath matter here.
bool read_pax(std::string_view records, std::optional<std::string>& path, std::optional<std::string>& link) {
    // The length counts the whole record, its own digits and the newline included. In "17
    // path=dir/file\n" the space is at 2, so the record is the 13 characters from position 3. A
    // later record with the same key replaces the earlier one.
    while (!records.empty()) {
        const auto space = records.find(' ');
        if (space == std::string_view::npos || space == 0) return false;
        std::uint64_t length = 0;
        for (char c : records.substr(0, space)) {
            // Stopping once the length exceeds the remaining text also keeps a long run of digits
            // from overflowing.
            if (c < '0' || c > '9' || length > records.size()) return false;
            length = length * 10 + static_cast<std::uint64_t>(c - '0');
        }
        // These bounds keep the index of the last character in range and the subtraction below
        // from going under zero.
        if (length <= space + 1 || length > records.size() || records[length - 1] != '\n') return false;
        const auto record = records.substr(space + 1, length - space - 2);
        const auto equals = record.find('=');
        if (equals == std::string_view::npos) return false;
        const auto key = record.substr(0, equals);
        if (key == "path") path = std::string(record.substr(equals + 1));
        if (key == "linkpath") link = std::string(record.substr(equals + 1));
        records.remove_prefix(length);
    }
    return true;
}

// Holds references to the reader and the limits, so both must outlive it.
class Unpacker {
public:
    Unpacker(GzReader& in, std::string root, const UnpackLimits& limits) : in_(in), root_(std::move(root)), limits_(limits) {}

    Status run() {
        std::optional<std::string> long_name, long_link;
        std::uint64_t entries = 0;
        Block block;
        while (true) {
            if (!in_.read(block.data(), kBlock)) return broken();
            if (all_zero(block)) return success();  // the end marker
            if (!checksum_ok(block)) return broken();
            // Long-name and pax headers count towards this limit too.
            if (++entries > limits_.max_entries) return unsafe();
            const auto size = octal(block, 124, 12);
            if (!size) return broken();
            const char type = block[156];

            // These headers describe the entry that follows, so their text is kept for the next
            // round of the loop. The data of a 'g' header is read past but not used.
            if (type == 'L' || type == 'K' || type == 'x' || type == 'g') {
                if (*size > kMaxMetaBytes) return unsafe();
                std::string data(padded(*size), '\0');
                if (!in_.read(data.data(), data.size())) return broken();
                // Cuts off the block padding, which read_pax would otherwise take for a malformed
                // record.
                data.resize(*size);
                if (type == 'L') long_name = std::string(data.c_str());
                if (type == 'K') long_link = std::string(data.c_str());
                if (type == 'x' && !read_pax(data, long_name, long_link)) return broken();
                continue;
            }

            std::string name = field(block, 0, 100);
            if (std::memcmp(block.data() + 257, "ustar", 5) == 0) {
                if (const auto prefix = field(block, 345, 155); !prefix.empty()) name = prefix + "/" + name;
            }
            // Taking the value also clears it, so a long name applies to one entry and does not
            // carry over to the next.
            if (long_name) name = *std::exchange(long_name, std::nullopt);
            std::string link = long_link ? *std::exchange(long_link, std::nullopt) : field(block, 157, 100);
            const auto mode = octal(block, 100, 8).value_or(0644);

            const auto clean = safe_name(name);
            if (!clean || through_link(*clean)) return unsafe();
            Status placed = success();
            switch (type) {
                case '0': case '\0': case '7': placed = place_file(*clean, *size, mode); break;
                case '5': placed = place_folder(*clean); break;
                case '2': placed = place_link(*clean, link); break;
                default: return unsafe();  // hard links, devices, pipes
            }
            if (!placed) return placed;
            // place_file has already consumed its data and padding; for the other types it is
            // skipped here to reach the next header.
            if (type != '0' && type != '\0' && type != '7' && !skip(padded(*size))) return broken();
        }
    }

private:
    // Tests each leading part and the name itself: for "a/b/c" that is "a", "a/b" and "a/b/c". It
    // needs names from safe_name, since links_ holds that cleaned spelling and "./a" would not
    // match "a".
    bool through_link(const std::string& name) const {
        for (std::size_t at = name.find('/'); at != std::string::npos; at = name.find('/', at + 1))
            if (links_.contains(name.substr(0, at))) return true;
        return links_.contains(name);
    }

    bool skip(std::uint64_t length) {
        std::vector<char> scratch(kBlock * 16);
        while (length > 0) {
            const auto piece = std::min<std::uint64_t>(length, scratch.size());
            if (!in_.read(scratch.data(), piece)) return false;
            length -= piece;
        }
        return true;
    }

    // Creates the folder before each slash but not the last part, which is left to the caller.
    Status make_parents(const std::string& name) {
        for (std::size_t at = name.find('/'); at != std::string::npos; at = name.find('/', at + 1)) {
            const std::string folder = root_ + "/" + name.substr(0, at);
            // An existing folder is normal, as many entries share parents. The lstat below then
            // makes sure it is a real folder, because it does not follow a symbolic link.
            if (::mkdir(folder.c_str(), 0755) != 0 && errno != EEXIST) return unwritable();
            struct stat info {};
            if (::lstat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) return unsafe();
        }
        return success();
    }

    Status place_folder(const std::string& name) {
        if (name.empty()) return success();
        // The added slash makes the last part count as a parent, so the folder itself is created
        // too. A folder listed twice is accepted.
        if (auto parents = make_parents(name + "/"); !parents) return parents;
        return success();
    }

    Status place_link(const std::string& name, const std::string& target) {
        if (name.empty() || !link_stays_inside(name, target)) return unsafe();
        if (auto parents = make_parents(name); !parents) return parents;
        if (::symlink(target.c_str(), (root_ + "/" + name).c_str()) != 0) return errno == EEXIST ? unsafe() : unwritable();
        links_.insert(name);
        return success();
    }

    Status place_file(const std::string& name, std::uint64_t size, std::uint64_t mode) {
        if (name.empty()) return unsafe();
        // The size in the header is counted before anything is written, so an entry that exceeds
        // the limit leaves no file.
        total_ += size;
        if (total_ > limits_.max_total_bytes) return unsafe();
        if (auto parents = make_parents(name); !parents) return parents;
        // Only the permission bits a program needs: no set-id, no sticky bit.
        const mode_t permissions = (mode & 0111) ? 0755 : 0644;
        // O_EXCL makes an existing name fail, which is how a duplicate entry is found.
        UniqueFd fd(::open((root_ + "/" + name).c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, permissions));
        if (!fd.valid()) return errno == EEXIST ? unsafe() : unwritable();
        std::vector<char> piece(1 << 16);
        // `left` counts the padded bytes to read and `data_left` the real ones to write: a
        // 700-byte file reads 1024 and writes 700.
        std::uint64_t left = padded(size), data_left = size;
        while (left > 0) {
            const auto length = std::min<std::uint64_t>(left, piece.size());
            if (!in_.read(piece.data(), length)) return broken();
            const auto keep = std::min<std::uint64_t>(length, data_left);
            for (std::uint64_t done = 0; done < keep;) {
                // write may take only part of the piece, so the loop goes on from where it
                // stopped.
                const ssize_t wrote = ::write(fd.get(), piece.data() + done, keep - done);
                if (wrote < 0 && errno == EINTR) continue;
                if (wrote <= 0) return unwritable();  // a full disk among others
                done += static_cast<std::uint64_t>(wrote);
            }
            left -= length;
            data_left -= keep;
        }
        if (!fd.close_checked()) return unwritable();
        return success();
    }

    GzReader& in_;
    std::string root_;
    const UnpackLimits& limits_;
    std::set<std::string> links_;
    std::uint64_t total_ = 0;
};

}  // namespace

Status unpack_tar_gz(const std::string& archive_path, const std::string& into_folder, const UnpackLimits& limits) {
    GzReader in(archive_path);
    if (!in.open()) return unwritable();
    Unpacker unpacker(in, into_folder, limits);
    if (auto status = unpacker.run(); !status) return status;
    UniqueFd folder(::open(into_folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    // Flushes the file system that holds the folder, so success is reported only after the
    // unpacked files were handed to the disk.
    if (!folder.valid() || ::syncfs(folder.get()) != 0) return unwritable();
    return success();
}

}  // namespace quillet::core::updater
