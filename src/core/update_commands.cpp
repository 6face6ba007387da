/*
 * Registers the check, install and restart commands and turns what the updater reports into JSON
 * replies. Check and install hand their work to the updater's background and answer through the
 * reply sink they were given, while restart answers within the call. The handlers share one
 * UpdateServices object, so the updater it refers to must outlive the dispatcher's handlers and
 * any callback still pending. Install progress takes a separate path, as events sent through the
 * emit sink.
 */
#include "update_commands.h"

#include <sys/stat.h>
#include <unistd.h>

#include <memory>
#include <utility>

#include <nlohmann/json.hpp>

#include "command_args.h"
#include "json_text.h"

namespace quillet::core {
namespace {

constexpr const char* kInstallError = "Could not install the update.";
constexpr const char* kRestartError = "Could not restart the app.";

const char* kind_text(updater::InstallKind kind) {
    return kind == updater::InstallKind::Portable ? "portable" : "package";
}

IpcReply check_reply(const std::optional<updater::OfferedUpdate>& offered) {
    if (!offered) return IpcReply::json("null");
    const auto& release = offered->release;
    // With exceptions switched off, malformed text gives a discarded value instead of throwing;
    // the reply then carries {} as rawJson and the rest of the offer still reaches the caller.
    auto raw = nlohmann::json::parse(release.raw_json, nullptr, false);
    nlohmann::json answer = {
        {"available", true},
        {"currentVersion", offered->current_version},
        {"version", release.version},
        {"date", release.pub_date},
        {"body", release.notes},
        {"rawJson", raw.is_discarded() ? nlohmann::json::object() : raw},
        {"installKind", kind_text(offered->install_kind)},
    };
    return IpcReply::json(to_json_text(answer));
}

}  // namespace

std::string update_progress_json(const updater::DownloadEvent& event) {
    using Kind = updater::DownloadEvent::Kind;
    nlohmann::json payload;
    switch (event.kind) {
        case Kind::Started:
            payload = {{"event", "Started"}};
            // An unknown length leaves the field out instead of sending null or 0, so a listener
            // can tell "unknown" from an empty download.
            if (event.content_length) payload["contentLength"] = *event.content_length;
            break;
        case Kind::Progress: payload = {{"event", "Progress"}, {"chunkLength", event.chunk_length}}; break;
        case Kind::Finished: payload = {{"event", "Finished"}}; break;
    }
    return to_json_text(payload);
}

void register_update_commands(CommandDispatcher& dispatcher, UpdateServices services) {
    // The handlers and their callbacks run after this function has returned, so each holds a share
    // of the services instead of a reference to the parameter.
    auto shared = std::make_shared<UpdateServices>(std::move(services));

    // The manifest may be slow to come: the check answers from the updater's thread.
    dispatcher.register_later_command("update_check", {
        [shared](const CommandArgs&, ReplySink reply) {
            shared->updater.check_in_background(
                [reply](std::optional<updater::OfferedUpdate> offered) { reply(check_reply(offered)); });
        },
        IpcReply::json("null"),
    });

    LaterCommandSpec install;
    install.on_unexpected_failure = IpcReply::failure(500, kInstallError);
    install.run = [shared](const CommandArgs& args, ReplySink reply) {
        const auto version = args.string("version");
        // A missing and an empty version get the same reply, before the updater is called. Whether
        // the version was really offered is not decided here.
        if (!version || version->empty()) {
            reply(args.invalid("version"));
            return;
        }
        // The emit sink may be empty; the install then runs the same way, without progress events.
        auto on_event = [shared](const updater::DownloadEvent& event) {
            if (shared->emit) shared->emit("update-progress", update_progress_json(event));
        };
        shared->updater.install_in_background(*version, on_event, [reply](Result<std::string> outcome) {
            if (!outcome) {
                reply(IpcReply::failure(500, outcome.error().message));
                return;
            }
            reply(IpcReply::json(to_json_text(nlohmann::json{{"installed", outcome.value()}})));
        });
    };
    dispatcher.register_later_command("update_install", std::move(install));

    dispatcher.register_command("restart_app", {
        [shared](const CommandArgs&) {
            const auto& layout = shared->updater.layout();
            if (layout.kind() != updater::InstallKind::Portable)
                return IpcReply::failure(500, "This copy is managed by the system’s package manager; restart it yourself.");
            // The path goes through the `current` link, so after an install it names the new
            // release and not the running one. X_OK follows that link, which makes a dangling link
            // or a missing program fail here, before a restart is scheduled.
            const std::string executable = layout.current_executable();
            if (::access(executable.c_str(), X_OK) != 0 || !shared->restart) return IpcReply::failure(500, kRestartError);
            if (auto scheduled = shared->restart(executable, shared->argv); !scheduled)
                return IpcReply::failure(500, scheduled.error().message);
            return IpcReply::json("null");
        },
        IpcReply::failure(500, kRestartError),
        {},
    });
}

}  // namespace quillet::core
