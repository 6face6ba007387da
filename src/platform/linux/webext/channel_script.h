#pragma once
// The page-facing half of the file channel, in JavaScript. Evaluating the script gives a
// function that takes the extension's two native calls and installs the frozen, read-only
// `window.__quilletFiles`:
//   read(token)         -> Promise<ArrayBuffer>  the whole file behind a read token
//   write(token, bytes) -> Promise<number>       bytes written into a staged save
// The native calls, with their callbacks:
//   nativeRead(token, allocate(size) -> ArrayBuffer, done(buffer, length), fail(text))
//   nativeWrite(token, privateCopy: Uint8Array, done(written), fail(text))
// Buffers the extension touched are pinned by the engine and can never be transferred (the
// PDF worker needs that), so the page gets a fresh slice of what was read, and the
// extension only ever touches its own copy of what is written: the page's buffers stay its
// own.
#include <string>

namespace quillet::webext {

const std::string& channel_script();

}  // namespace quillet::webext
