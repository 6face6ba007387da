#include "ipc_router.h"

#include "protocol/bridge_errors.h"
#include "protocol/shell_command.h"

namespace quillet::platform {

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
    reply.send(dispatcher_.handle(request));
}

}  // namespace quillet::platform
