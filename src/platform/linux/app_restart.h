#pragma once
// Starting the installed release in place of this process (the updater's restart).
#include "core/update_commands.h"

namespace quillet::platform {

// Replaces the process image with the executable (execv, same arguments) shortly after the
// call, so that the command's reply reaches the interface first. A failed exec leaves this
// process running as it was.
core::Restarter exec_restarter();

}  // namespace quillet::platform
