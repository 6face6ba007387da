// Whether the platform reports a network connection. True until the host has answered, and
// true when it cannot tell, so that nothing is switched off on a guess.
export interface OnlineFlag {
  current(): boolean;
  subscribe(listener: (online: boolean) => void): () => void;
}

export interface NetworkHost {
  networkOnline(): Promise<boolean>;
  onNetworkChanged(handler: (online: boolean) => void): Promise<() => void>;
}

export function createOnlineFlag(host: NetworkHost): OnlineFlag {
  let online = true;
  let changedByEvent = false;
  const listeners = new Set<(online: boolean) => void>();
  const set = (next: boolean) => {
    if (next === online) return;
    online = next;
    for (const listener of [...listeners]) listener(online);
  };
  void host
    .onNetworkChanged((next) => {
      changedByEvent = true;
      set(next);
    })
    .catch((error: unknown) => console.error("[handled error] could not follow the network state", error));
  void host.networkOnline().then(
    // An event that came meanwhile is newer than this answer.
    (next) => changedByEvent || set(next),
    () => undefined,
  );
  return {
    current: () => online,
    subscribe(listener) {
      listeners.add(listener);
      return () => listeners.delete(listener);
    },
  };
}
