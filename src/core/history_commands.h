#pragma once
// history_put, history_get, history_drop: earlier versions of the open documents kept in the
// run's private files (history_files.h), named by ids. The bytes travel in the messages or,
// when the request asks for it, through descriptors kept in `handoffs`:
//   history_put {} + bytes        -> {id}
//   history_put {} by descriptor  -> {token}; the web process writes the bytes;
//   history_put {token, size}     -> {id}
//   history_get {id}              -> the bytes, or {token, size} by descriptor
//   history_drop {id}             -> null
#include "command_dispatcher.h"
#include "file_handoffs.h"
#include "history_files.h"

namespace quillet::core {

inline constexpr const char* kKeepVersionError = "Could not keep an earlier version of the document.";
inline constexpr const char* kReadVersionError = "Could not read an earlier version of the document.";
inline constexpr const char* kUnknownVersionError = "That earlier version of the document is gone.";

void register_history_commands(CommandDispatcher& dispatcher, HistoryFiles& files, FileHandoffs& handoffs);

}  // namespace quillet::core
