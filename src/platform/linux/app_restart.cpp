#include "app_restart.h"

#include <glib.h>
#include <unistd.h>

#include <memory>
#include <string>
#include <vector>

namespace quillet::platform {
namespace {

// Long enough for the reply to the restart command to leave through the main loop.
constexpr guint kReplyGraceMs = 150;

struct PendingExec {
    std::string executable;
    std::vector<std::string> argv;
};

gboolean run_exec(gpointer data) {
    std::unique_ptr<PendingExec> pending(static_cast<PendingExec*>(data));
    std::vector<char*> args;
    for (auto& arg : pending->argv) args.push_back(arg.data());
    args.push_back(nullptr);
    // Every descriptor the host opens is close-on-exec, so the new image starts clean and
    // takes the single-instance lock afresh.
    ::execv(pending->executable.c_str(), args.data());
    return G_SOURCE_REMOVE;  // exec failed: keep running as we are
}

}  // namespace

core::Restarter exec_restarter() {
    return [](const std::string& executable, const std::vector<std::string>& argv) -> core::Status {
        std::vector<std::string> args = argv;
        if (args.empty()) args.push_back(executable);
        args[0] = executable;
        g_timeout_add(kReplyGraceMs, &run_exec, new PendingExec{executable, std::move(args)});
        return core::success();
    };
}

}  // namespace quillet::platform
