#include "ipc_router.h"

#include <glib.h>

#include <memory>

#include "protocol/bridge_errors.h"
#include "protocol/shell_command.h"

namespace quillet::platform {
namespace {

struct LateReply {
    std::shared_ptr<PendingReply> pending;
    core::IpcReply reply;
};

gboolean send_late_reply(gpointer data) {
    std::unique_ptr<LateReply> late(static_cast<LateReply*>(data));
    late->pending->send(std::move(late->reply));
    return G_SOURCE_REMOVE;
}

}  // namespace

void IpcRouter::handle(core::IpcRequest request, PendingReply reply) {
    if (is_shell_command(request.command)) {
        auto op = shell_op_named(request.command);
        if (op && shell_) {
            shell_->handle(*op, request, std::move(reply));
        } else {
            reply.send(bridge_refusal(unknown_command_text(request.command)));
        }
        return;
    }
    // Most commands answer at once, on this thread; a long one (an update's download) answers
    // from its own thread, and the scheme request may only be finished on the main loop.
    auto pending = std::make_shared<PendingReply>(std::move(reply));
    dispatcher_.handle(request, [pending](core::IpcReply answer) {
        g_main_context_invoke(nullptr, &send_late_reply, new LateReply{pending, std::move(answer)});
    });
}

}  // namespace quillet::platform
