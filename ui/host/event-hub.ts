// The host delivers events by calling `window.__quilletHost.emit(name, payload)`, a tiny
// dispatcher it installs before any page script runs. Outside the host (a plain browser,
// tests) the same object is created here, so subscribing works everywhere.

export type HostEventHandler = (payload: unknown) => void;

export interface HostEventHub {
  listeners: Map<string, Set<HostEventHandler>>;
  emit(name: string, payload: unknown): void;
}

declare global {
  interface Window {
    __quilletHost?: HostEventHub;
  }
}

type HubHolder = { __quilletHost?: Partial<HostEventHub> };

export function hostEventHub(): HostEventHub {
  const holder = globalThis as unknown as HubHolder;
  const hub = (holder.__quilletHost ??= {}) as Partial<HostEventHub>;
  if (!(hub.listeners instanceof Map)) hub.listeners = new Map();
  if (typeof hub.emit !== "function") {
    hub.emit = function emit(this: HostEventHub, name: string, payload: unknown) {
      for (const handler of this.listeners.get(name) ?? []) handler(payload);
    };
  }
  return hub as HostEventHub;
}
