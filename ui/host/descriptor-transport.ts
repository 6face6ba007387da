// File commands through the file channel; every other command the plain way. The commands
// keep their meaning, checks and error texts: the host opens or stages the file exactly as
// it would otherwise, and only the bytes travel differently.
//   read_file {path}             -> {token, size}; then the channel reads the token
//   write_file {path}            -> {token} (a save staged beside the target); the channel
//                                   writes the bytes; write_file {path, token, size} commits
import type { FileChannel } from "./file-channel";
import type { CommandArgs, HostTransport } from "./transport";

const readError = "Could not read the file.";
const saveError = "Could not save the file.";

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
  async function readFile(args: CommandArgs): Promise<ArrayBuffer> {
    const token = tokenOf(await viaDescriptor.invoke("read_file", args));
    if (token === null) throw readError;
    try {
      return await channel.read(token);
    } catch (error) {
      throw asCommandError(error, readError);
    }
  }

  async function writeFile(args: CommandArgs, bytes: Uint8Array): Promise<unknown> {
    const token = tokenOf(await viaDescriptor.invoke("write_file", args));
    if (token === null) throw saveError;
    // Whatever happened to the channel's write, the commit decides: the host replaces the
    // target only when the staged file holds exactly these many bytes, and otherwise
    // removes it and answers with the command's error.
    await channel.write(token, bytes).catch(() => undefined);
    return viaDescriptor.invoke("write_file", { ...args, token, size: bytes.byteLength });
  }

  return {
    invoke(command, args = {}) {
      return command === "read_file" ? readFile(args) : plain.invoke(command, args);
    },
    invokeWithBytes(command, args, bytes) {
      return command === "write_file" ? writeFile(args, bytes) : plain.invokeWithBytes(command, args, bytes);
    },
  };
}
