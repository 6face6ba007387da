#pragma once
// Earlier versions of the open documents, kept for undo outside the web process: one file per
// version in a folder of this run's own, named by random ids. The interface only ever holds
// ids; no path goes in or out, so these commands cannot reach any other file.
//
// The folders are private (0700, files 0600). A run's folder goes when the run ends; a run
// that ended without removing it (a crash, a kill) leaves it for the next start to remove.
// A running copy holds a lock inside its folder, which is how a later start tells its
// folder from a stale one. Used from one thread (the main loop).
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "file_io.h"
#include "result.h"
#include "unique_fd.h"

namespace quillet::core {

// Where the run folders live: "$XDG_CACHE_HOME/com.quillet.pdf/history" (default
// "~/.cache/com.quillet.pdf/history"), else "<temp>/com.quillet.pdf-<uid>/history" when no
// home is known. The cache is on disk: a history of a gigabyte does not fit the small
// memory-backed runtime folder, and there it would only move the memory elsewhere.
std::string history_root(const std::optional<std::string>& cache_home, const std::optional<std::string>& home,
                         const std::string& temp_dir, unsigned uid);
std::string history_root_from_process();

class HistoryFiles {
public:
    // Nothing is created until the first version is kept.
    explicit HistoryFiles(std::string root);
    // Removes this run's folder with every version in it.
    ~HistoryFiles();
    HistoryFiles(const HistoryFiles&) = delete;
    HistoryFiles& operator=(const HistoryFiles&) = delete;

    // Removes the folders that earlier runs left behind; folders of a run still going are left
    // alone. Gives the number removed.
    static std::size_t remove_stale_runs(const std::string& root);

    // Keeps `bytes` as a new version; gives its id.
    Result<std::string> put(std::string_view bytes);

    // A version filled through a descriptor: begin_put makes it empty and gives its file open
    // for writing; it can be read only once finish_put has found exactly `size` bytes in it.
    struct Reservation {
        std::string id;
        UniqueFd fd;
    };
    Result<Reservation> begin_put();
    Status finish_put(std::string_view id, std::uint64_t size);

    // A finished version, open for reading.
    Result<OpenedFile> open(std::string_view id) const;
    Result<std::string> read(std::string_view id) const;
    // Forgets a version (finished or not) and removes its file.
    Status drop(std::string_view id);
    // Forgets every version: the page that knew their ids is gone.
    void clear();

    std::size_t count() const { return versions_.size(); }
    // This run's folder; empty until the first version was kept.
    const std::string& run_folder() const { return run_folder_; }

private:
    struct Version {
        bool finished = false;
    };

    Status ensure_run_folder();
    std::string path_of(std::string_view id) const;
    Result<Reservation> create_version();

    std::string root_;
    std::string run_folder_;
    UniqueFd lock_;  // held for the run's life
    std::map<std::string, Version, std::less<>> versions_;
};

}  // namespace quillet::core
