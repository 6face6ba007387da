// The host's token store and network state for unit tests, with the real host's answers:
// the token lives in `state` (as in a secret store, or in memory when `persistent` is false).
import type { CommandArgs } from "../transport";
import type { CommandHandler } from "./fake-transport";

export interface FakeAccountState {
  token: string | null;
  /** Whether a secret store answers; false keeps the token for "this run" only. */
  persistent: boolean;
  online: boolean;
}

export function fakeAccountState(initial: Partial<FakeAccountState> = {}): FakeAccountState {
  return { token: null, persistent: true, online: true, ...initial };
}

function tokenArgument(args: CommandArgs): string {
  const token = args.token;
  if (typeof token !== "string") throw "“session_token_set” needs “token” as a string.";
  return token;
}

/** Handlers for createFakeTransport. */
export function fakeAccountCommands(state: FakeAccountState): Record<string, CommandHandler> {
  return {
    session_token_get: () => ({ token: state.token, persistent: state.persistent }),
    session_token_set: (args) => {
      state.token = tokenArgument(args);
      return { persistent: state.persistent };
    },
    session_token_clear: () => {
      state.token = null;
      return null;
    },
    network_online: () => state.online,
  };
}
