/*
 * Builds failure replies, quoting the message so the body is valid JSON.
 */
#include "ipc_message.h"

#include "json_text.h"

namespace quillet::core {

IpcReply IpcReply::failure(int status, const std::string& message) {
    return {status, ReplyKind::Json, json_string_text(message)};
}

}  // namespace quillet::core
