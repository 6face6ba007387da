import { useSyncExternalStore } from "react";
import { cloudServices } from "./cloud-services";
import type { OnlineFlag } from "./online-flag";

/** The online flag, redrawn whenever the platform reports a change. */
export function useOnline(flag: OnlineFlag = cloudServices().online): boolean {
  return useSyncExternalStore(flag.subscribe, flag.current, flag.current);
}
