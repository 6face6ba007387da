// A stand-in for the host in unit tests: answers commands from a table of handlers and
// records every call. A handler that throws makes the call reject with what it threw,
// just as the real host rejects with its error text.
import type { CommandArgs, HostTransport } from "../transport";

export interface RecordedCall {
  command: string;
  args: CommandArgs;
  bytes?: Uint8Array;
}

export type CommandHandler = (args: CommandArgs, bytes?: Uint8Array) => unknown;

export interface FakeTransport extends HostTransport {
  readonly calls: RecordedCall[];
  commands(): string[];
  /** Replaces or adds handlers. */
  on(handlers: Record<string, CommandHandler>): void;
}

/** `otherwise` answers every command that has no handler of its own. */
export function createFakeTransport(handlers: Record<string, CommandHandler> = {}, otherwise?: CommandHandler): FakeTransport {
  const table = new Map(Object.entries(handlers));
  const calls: RecordedCall[] = [];

  async function answer(command: string, args: CommandArgs, bytes?: Uint8Array) {
    calls.push(bytes ? { command, args, bytes: bytes.slice() } : { command, args });
    const handler = table.get(command) ?? otherwise;
    if (!handler) throw `No handler for “${command}” in this test.`;
    return handler(args, bytes);
  }

  return {
    calls,
    commands: () => calls.map((call) => call.command),
    on(more) {
      for (const [command, handler] of Object.entries(more)) table.set(command, handler);
    },
    invoke: (command, args = {}) => answer(command, args),
    invokeWithBytes: (command, args, bytes) => answer(command, args, bytes),
  };
}
