#pragma once
// One running copy per user: an flock'ed lock file plus a Unix-domain socket in the user's
// runtime folder. A later launch sends its argv and working folder as JSON and exits.
#include <optional>
#include <string>
#include <vector>

#include "result.h"

namespace quillet::core {

struct LaunchMessage {
    std::vector<std::string> argv;  // program path first
    std::string cwd;
    std::string to_json() const;
    static std::optional<LaunchMessage> from_json(const std::string& text);
};

class SingleInstance {
public:
    enum class Role { Primary, Secondary };
    // runtime_dir: $XDG_RUNTIME_DIR (or a per-user folder under /tmp); app_id: "com.quillet.pdf".
    static Result<SingleInstance> acquire(const std::string& runtime_dir, const std::string& app_id);
    SingleInstance(SingleInstance&&) noexcept;
    SingleInstance& operator=(SingleInstance&&) noexcept;
    ~SingleInstance();

    Role role() const { return role_; }
    // Primary: the listening socket to watch for incoming launches.
    int listen_fd() const { return listen_fd_; }
    // Primary: accepts one connection, checks the peer is the same user, reads one message
    // (bounded size). nullopt for anything else; never blocks longer than a short time-out.
    std::optional<LaunchMessage> accept_launch() const;
    // Secondary: hands the message to the running copy. false when it could not be delivered.
    bool forward(const LaunchMessage& message) const;

private:
    SingleInstance() = default;
    Role role_ = Role::Secondary;
    int lock_fd_ = -1;
    int listen_fd_ = -1;
    std::string socket_path_;
};

// The first argument (program path excluded) whose lower-cased text ends in ".pdf" and that
// names an existing file or folder, exactly as given. Relative names resolve against this
// process's working folder.
std::optional<std::string> first_existing_pdf(const std::vector<std::string>& argv);

// The PDF a later launch names: as first_existing_pdf, except that a relative name is
// judged in the folder the user launched from (the message's cwd) and given joined to it,
// since the running copy's own working folder may be anywhere. Without an absolute cwd,
// relative names are passed over.
std::optional<std::string> launched_pdf(const LaunchMessage& message);

}  // namespace quillet::core
