#pragma once
// Sends each IPC request to its handler: window-shell operations here in the platform
// layer, every other command to the portable dispatcher.
#include "app_scheme.h"
#include "core/command_dispatcher.h"
#include "shell_operations.h"

namespace quillet::platform {

class IpcRouter final : public IpcHandler {
public:
    explicit IpcRouter(core::CommandDispatcher& dispatcher) : dispatcher_(dispatcher) {}
    // The shell needs the web view, which needs the scheme registered first, so it comes later.
    void attach_shell(ShellOperations* shell) { shell_ = shell; }
    void handle(core::IpcRequest request, PendingReply reply) override;

private:
    core::CommandDispatcher& dispatcher_;
    ShellOperations* shell_ = nullptr;
};

}  // namespace quillet::platform
