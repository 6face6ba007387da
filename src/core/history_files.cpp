/*
 * Stores each version as a randomly named file in a locked folder made for this run, with
 * versions_ recording which ids exist and which are finished. Keeping the first version creates
 * the folder through ensure_run_folder; create_version then adds an unfinished entry, which put or
 * finish_put marks as finished, and open and read refuse it until then. The lock held inside the
 * folder is what remove_stale_runs tests to tell a live run from one that ended.
 */
#include "history_files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <utility>
#include <vector>

#include "random_bytes.h"

namespace quillet::core {
namespace {

constexpr const char* kProductFolder = "com.quillet.pdf";
constexpr const char* kRunPrefix = "run-";
constexpr const char* kLockName = ".lock";

std::optional<std::string> absolute_env(const char* name) {
    const char* value = std::getenv(name);
    // An empty value is refused too, since its first character is the terminating NUL.
    if (value == nullptr || value[0] != '/') return std::nullopt;
    return std::string(value);
}

// Loops because write may take only part of the bytes: if 4 of 10 are taken, the next call starts
// at offset 4 with 6 left. A signal before anything was written means a retry; a result of zero
// counts as failure, so the loop cannot spin. Empty input succeeds without a write.
bool write_all(int fd, std::string_view bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// A folder of ours that no one else can change: not a link, owned by this user, and not
// writable by anyone else. With `tighten`, loose permissions are made 0700.
bool is_private_folder(const std::string& path, bool tighten) {
    struct stat info {};
    // lstat looks at the link itself, so a link to a folder fails the S_ISDIR test.
    if (::lstat(path.c_str(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != ::getuid()) return false;
    if ((info.st_mode & 0077) == 0) return true;
    if (tighten) return ::chmod(path.c_str(), 0700) == 0;
    // Others may read but not write: 0755 passes, while 0775 fails on the group write bit.
    return (info.st_mode & 0022) == 0;
}

std::string parent_of(const std::string& path) {
    return std::filesystem::path(path).lexically_normal().parent_path().string();
}

}  // namespace

std::string history_root(const std::optional<std::string>& cache_home, const std::optional<std::string>& home,
                         const std::string& temp_dir, unsigned uid) {
    // A relative cache folder is passed over, as is a relative home below, so neither can make the
    // root depend on the working folder.
    if (cache_home && !cache_home->empty() && (*cache_home)[0] == '/') {
        return *cache_home + "/" + kProductFolder + "/history";
    }
    if (home && !home->empty() && (*home)[0] == '/') return *home + "/.cache/" + kProductFolder + "/history";
    return temp_dir + "/" + kProductFolder + "-" + std::to_string(uid) + "/history";
}

std::string history_root_from_process() {
    const auto temp = absolute_env("TMPDIR");
    return history_root(absolute_env("XDG_CACHE_HOME"), absolute_env("HOME"), temp ? *temp : "/tmp", ::getuid());
}

HistoryFiles::HistoryFiles(std::string root) : root_(std::move(root)) {}

// The lock is still held while the folder is removed, because members are destroyed after this
// body. A failed removal is ignored and leaves the rest for a later remove_stale_runs.
HistoryFiles::~HistoryFiles() {
    if (run_folder_.empty()) return;
    std::error_code ignored;
    std::filesystem::remove_all(run_folder_, ignored);
}

std::size_t HistoryFiles::remove_stale_runs(const std::string& root) {
    if (!is_private_folder(root, false)) return 0;
    // Stale folders are gathered first and removed after the listing is closed, so the root does
    // not change while it is being read.
    std::vector<std::string> stale;
    if (DIR* folder = ::opendir(root.c_str())) {
        while (const dirent* entry = ::readdir(folder)) {
            const std::string name = entry->d_name;
            if (name.rfind(kRunPrefix, 0) != 0) continue;
            const std::string path = root + "/" + name;
            if (!is_private_folder(path, false)) continue;
            const std::string lock_path = path + "/" + kLockName;
            // flock belongs to the open file, not the process, so a lock held through another
            // descriptor is noticed even within this same process. If the open fails for a reason
            // other than a missing file, the folder is left alone.
            UniqueFd lock(::open(lock_path.c_str(), O_RDWR | O_NOFOLLOW | O_CLOEXEC));
            // No lock file: the run died before it could make one. A free lock: the run is over.
            if (!lock.valid() ? errno == ENOENT : ::flock(lock.get(), LOCK_EX | LOCK_NB) == 0) stale.push_back(path);
        }
        ::closedir(folder);
    }
    std::size_t removed = 0;
    for (const std::string& path : stale) {
        std::error_code error;
        std::filesystem::remove_all(path, error);
        if (!error) ++removed;
    }
    return removed;
}

// Does its work once; later calls return at the first line. The members are set only after the
// folder is both made and locked, so a failure leaves run_folder_ empty and the next put tries
// again. The parent folder is only checked, while the root may also have its permissions
// tightened.
Status HistoryFiles::ensure_run_folder() {
    if (!run_folder_.empty()) return success();
    if (!make_directories(root_, 0700)) return Error{"cannot create " + root_};
    // Under a shared temporary folder, someone else could have made these first.
    if (!is_private_folder(parent_of(root_), false) || !is_private_folder(root_, true)) {
        return Error{root_ + " is not a private folder of this user"};
    }
    // mkdtemp replaces the six X characters in place, so afterwards the pattern holds the real
    // folder name.
    std::string pattern = root_ + "/" + kRunPrefix + "XXXXXX";
    if (::mkdtemp(pattern.data()) == nullptr) return Error{"cannot create a run folder in " + root_};
    const std::string lock_path = pattern + "/" + kLockName;
    UniqueFd lock(::open(lock_path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
    if (!lock.valid() || ::flock(lock.get(), LOCK_EX | LOCK_NB) != 0) {
        std::error_code ignored;
        std::filesystem::remove_all(pattern, ignored);
        return Error{"cannot lock " + pattern};
    }
    run_folder_ = std::move(pattern);
    lock_ = std::move(lock);
    return success();
}

// Means something only once run_folder_ is set. Ids that come from callers are looked up in
// versions_ first, so only names made by create_version end up in a path.
std::string HistoryFiles::path_of(std::string_view id) const { return run_folder_ + "/" + std::string(id); }

Result<HistoryFiles::Reservation> HistoryFiles::create_version() {
    if (auto ready = ensure_run_folder(); !ready) return ready.error();
    for (int attempt = 0; attempt < 8; ++attempt) {
        std::string id = random_hex_id();
        if (versions_.contains(id)) continue;
        const std::string path = path_of(id);
        // O_EXCL makes the open fail if the name is already taken, so an existing file is never
        // reused. That case draws a new id, up to eight attempts in all; other errors end the call
        // at once.
        UniqueFd fd(::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
        if (!fd.valid()) {
            if (errno == EEXIST) continue;
            return Error{"cannot create a version in " + run_folder_};
        }
        // The umask may only have taken bits away; make it exactly owner read and write.
        ::fchmod(fd.get(), 0600);
        versions_.emplace(id, Version{});
        return Reservation{std::move(id), std::move(fd)};
    }
    return Error{"cannot find a free id"};
}

Result<std::string> HistoryFiles::put(std::string_view bytes) {
    auto created = create_version();
    if (!created) return created.error();
    Reservation& version = created.value();
    // The version counts as kept only when both the write and the checked close succeed; otherwise
    // its entry and file go away together.
    if (!write_all(version.fd.get(), bytes) || !version.fd.close_checked()) {
        drop(version.id);
        return Error{"cannot write a version"};
    }
    versions_[version.id].finished = true;
    return std::move(version.id);
}

Result<HistoryFiles::Reservation> HistoryFiles::begin_put() { return create_version(); }

Status HistoryFiles::finish_put(std::string_view id, std::uint64_t size) {
    const auto found = versions_.find(id);
    if (found == versions_.end() || found->second.finished) return Error{"no version waits for its bytes under that id"};
    struct stat info {};
    // The file's real size decides: if 100 bytes were announced and 90 are there, the version is
    // dropped, not left for another attempt.
    if (::stat(path_of(id).c_str(), &info) != 0 || static_cast<std::uint64_t>(info.st_size) != size) {
        drop(id);
        return Error{"the version holds a different number of bytes than announced"};
    }
    found->second.finished = true;
    return success();
}

Result<OpenedFile> HistoryFiles::open(std::string_view id) const {
    const auto found = versions_.find(id);
    if (found == versions_.end() || !found->second.finished) return Error{"no version has that id"};
    return open_regular_file(path_of(found->first));
}

Result<std::string> HistoryFiles::read(std::string_view id) const {
    const auto found = versions_.find(id);
    if (found == versions_.end() || !found->second.finished) return Error{"no version has that id"};
    return read_whole_file(path_of(found->first));
}

Status HistoryFiles::drop(std::string_view id) {
    const auto found = versions_.find(id);
    if (found == versions_.end()) return Error{"no version has that id"};
    ::unlink(path_of(found->first).c_str());
    // The entry goes even if the unlink failed. It must be erased after the path is built, because
    // found->first lives inside it.
    versions_.erase(found);
    return success();
}

// The run folder and its lock stay, so the next version goes into the same folder.
void HistoryFiles::clear() {
    for (const auto& [id, version] : versions_) ::unlink(path_of(id).c_str());
    versions_.clear();
}

}  // namespace quillet::core
