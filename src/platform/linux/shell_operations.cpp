/*
 * Carries out one decoded shell operation at a time on the window, web view, drag, dialogs or
 * event channel, and answers the page through a PendingReply. Most cases answer before handle()
 * returns, while the two file dialogs keep the reply in a callback and answer when the paths
 * arrive. Operations with arguments parse them first, and a parse error becomes a 400 reply before
 * the web view or a dialog is touched. Closing has two halves: one operation emits an event to the
 * page, another destroys the window.
 */
#include "shell_operations.h"

#include <memory>

#include <nlohmann/json.hpp>

#include "product_info.h"

namespace quillet::platform {
namespace {

core::IpcReply null_reply() { return core::IpcReply::json("null"); }

core::IpcReply json_reply(const nlohmann::json& value) { return core::IpcReply::json(value.dump()); }

}  // namespace

void ShellOperations::request_close() { parts_.events.emit("close-requested", "null"); }

bool ShellOperations::ask_interface_to_close() {
    if (!parts_.events.page_listens()) return false;
    request_close();
    return true;
}

void ShellOperations::handle(ShellOp op, const core::IpcRequest& request, PendingReply reply) {
    switch (op) {
        case ShellOp::Minimize:
            parts_.window.minimize();
            reply.send(null_reply());
            return;
        case ShellOp::ToggleMaximize:
            parts_.window.toggle_maximize();
            reply.send(null_reply());
            return;
        case ShellOp::IsMaximized:
            reply.send(json_reply(parts_.window.is_maximized()));
            return;
        case ShellOp::CloseRequest:
            request_close();
            reply.send(null_reply());
            return;
        case ShellOp::Destroy: {
            // The reply goes out while the web view still exists, since destroying the window
            // takes the page with it.
            reply.send(null_reply());
            // Answer first; the window goes once this request is finished with.
            AppWindow* window = &parts_.window;
            // Runs once, on a later turn of the main loop, so destroy() is not called from inside
            // this handler. Only the raw pointer travels, so the AppWindow must still exist then.
            g_idle_add_full(G_PRIORITY_DEFAULT, [](gpointer data) {
                static_cast<AppWindow*>(data)->destroy();
                return G_SOURCE_REMOVE;
            }, window, nullptr);
            return;
        }
        case ShellOp::StartDrag:
            reply.send(json_reply(parts_.drag.begin_move(parts_.window.gtk())));
            return;
        case ShellOp::SetZoom: {
            auto factor = zoom_factor_from_args(request.command, request.args_json);
            if (!factor) {
                reply.send(core::IpcReply::failure(400, factor.error().message));
                return;
            }
            webkit_web_view_set_zoom_level(parts_.web_view, factor.value());
            reply.send(null_reply());
            return;
        }
        case ShellOp::Version:
            reply.send(json_reply(product::kVersion));
            return;
        case ShellOp::OpenDialog: {
            auto options = open_dialog_options(request.command, request.args_json);
            if (!options) {
                reply.send(core::IpcReply::failure(400, options.error().message));
                return;
            }
            const bool multiple = options.value().multiple;
            // The reply has to outlive this call. Shared ownership lets the callback be copied
            // while every copy refers to the same reply; `reply` itself is moved from here and
            // must not be used again.
            auto waiting = std::make_shared<PendingReply>(std::move(reply));
            parts_.dialogs.open(options.value(), [waiting, multiple](std::vector<std::string> paths) {
                waiting->send(core::IpcReply::json(dialog_result_json(paths, multiple)));
            });
            return;
        }
        case ShellOp::SaveDialog: {
            auto options = save_dialog_options(request.command, request.args_json);
            if (!options) {
                reply.send(core::IpcReply::failure(400, options.error().message));
                return;
            }
            auto waiting = std::make_shared<PendingReply>(std::move(reply));
            parts_.dialogs.save(options.value(), [waiting](std::vector<std::string> paths) {
                // A save dialog names one file, hence the fixed false for `multiple`.
                waiting->send(core::IpcReply::json(dialog_result_json(paths, false)));
            });
            return;
        }
        case ShellOp::Ready:
            // Answered before page_ready(), so the handshake's own reply is sent ahead of anything
            // that call sets off.
            reply.send(null_reply());
            parts_.events.page_ready();
            return;
    }
}

}  // namespace quillet::platform
