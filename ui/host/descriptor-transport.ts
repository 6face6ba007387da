// File commands through the file channel; every other command the plain way. The commands
// keep their meaning, checks and error texts: the host opens or stages the file exactly as
// it would otherwise, and only the bytes travel differently.
//   read_file {path}             -> {token, size}; then the channel reads the token
//   write_file {path}            -> {token} (a save staged beside the target); the channel
//                                   writes the bytes; write_file {path, token, size} commits
//   history_get {id}             -> {token, size}, as read_file
//   history_put {}               -> {token} (an empty earlier version); the channel writes the
//                                   bytes; history_put {token, size} commits and answers {id}
//   print_page {job, page, ...}  -> {token} (a page's picture); the channel writes the pixels;
//                                   print_page {job, page, ..., token, size} hands them over
import type { FileChannel } from "./file-channel";
import type { CommandArgs, HostTransport } from "./transport";

// The commands whose bytes take the channel, with the sentence each fails with.
const readCommands: Readonly<Record<string, string>> = {
  read_file: "Could not read the file.",
  history_get: "Could not read an earlier version of the document.",
};
const writeCommands: Readonly<Record<string, string>> = {
  write_file: "Could not save the file.",
  history_put: "Could not keep an earlier version of the document.",
  print_page: "Could not print the page.",
};

function tokenOf(answer: unknown): string | null {
  if (typeof answer !== "object" || answer === null) return null;
  const token = (answer as { token?: unknown }).token;
  return typeof token === "string" && token !== "" ? token : null;
}

// The extension rejects with the user's sentence; anything else (a TypeError from a bad
// call) still reaches the caller as the command's own sentence.
function asCommandError(error: unknown, fallback: string): string {
  return typeof error === "string" && error !== "" ? error : fallback;
}

/**
 * `plain` carries everything as before; `viaDescriptor` sends file commands with the
 * request for a descriptor; `channel` moves the bytes.
 */
export function createDescriptorTransport(plain: HostTransport, viaDescriptor: HostTransport, channel: FileChannel): HostTransport {
  async function readFile(command: string, args: CommandArgs): Promise<ArrayBuffer> {
    const readError = readCommands[command];
    const token = tokenOf(await viaDescriptor.invoke(command, args));
    if (token === null) throw readError;
    try {
      return await channel.read(token);
    } catch (error) {
      throw asCommandError(error, readError);
    }
  }

  async function writeFile(command: string, args: CommandArgs, bytes: Uint8Array): Promise<unknown> {
    const token = tokenOf(await viaDescriptor.invoke(command, args));
    if (token === null) throw writeCommands[command];
    // Whatever happened to the channel's write, the commit decides: the host replaces the
    // target only when the staged file holds exactly these many bytes, and otherwise
    // removes it and answers with the command's error.
    await channel.write(token, bytes).catch(() => undefined);
    return viaDescriptor.invoke(command, { ...args, token, size: bytes.byteLength });
  }

  return {
    invoke(command, args = {}) {
      return Object.hasOwn(readCommands, command) ? readFile(command, args) : plain.invoke(command, args);
    },
    invokeWithBytes(command, args, bytes) {
      return Object.hasOwn(writeCommands, command)
        ? writeFile(command, args, bytes)
        : plain.invokeWithBytes(command, args, bytes);
    },
  };
}
