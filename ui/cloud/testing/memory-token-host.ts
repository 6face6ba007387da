// The host's token commands kept in memory, with what the tests need to look at.
import type { TokenHost } from "../token-store";

export interface MemoryTokenHost extends TokenHost {
  stored: string | null;
  persistent: boolean;
}

export function memoryTokenHost(initial: string | null = null, persistent = true): MemoryTokenHost {
  const host: MemoryTokenHost = {
    stored: initial,
    persistent,
    sessionTokenGet: async () => ({ token: host.stored, persistent: host.persistent }),
    sessionTokenSet: async (token) => {
      host.stored = token;
      return { persistent: host.persistent };
    },
    sessionTokenClear: async () => {
      host.stored = null;
    },
  };
  return host;
}
