#pragma once
// The host's updater commands:
//   update_check   -> null when nothing is offered (no newer release, any failure, no key
//                     configured), else {available: true, currentVersion, version, date,
//                     body, rawJson, installKind: "portable" | "package"}; the release
//                     found is the one update_install may take
//   update_install {version} -> {installed: version}, answered when done; meanwhile the
//                     event "update-progress" {event: "Started", contentLength?} |
//                     {event: "Progress", chunkLength} | {event: "Finished"}. Refused for a
//                     copy the package manager owns and for a version the check did not offer.
//   restart_app    -> null, then the installed release replaces this process; refused for
//                     a copy the package manager owns
#include <functional>
#include <string>
#include <vector>

#include "account_commands.h"
#include "command_dispatcher.h"
#include "updater/updater.h"

namespace quillet::core {

// Replaces this process with `executable` run with `argv`, once the reply has gone out.
using Restarter = std::function<Status(const std::string& executable, const std::vector<std::string>& argv)>;

struct UpdateServices {
    updater::Updater& updater;
    HostEventSink emit;  // from any thread
    Restarter restart;
    std::vector<std::string> argv;  // this process's arguments, program path first
};

// The JSON of one progress event, as "update-progress" carries it.
std::string update_progress_json(const updater::DownloadEvent& event);

void register_update_commands(CommandDispatcher& dispatcher, UpdateServices services);

}  // namespace quillet::core
