// The window's close request: ask the guard, then destroy the window when it agrees.
import { destroyWindow, onCloseRequested, type Unlisten } from "../host";
import { mayClose } from "./close-guard";

let deciding = false;

/** One decision at a time: a second request while the guard is asking changes nothing. */
export async function handleCloseRequest(): Promise<void> {
  if (deciding) return;
  deciding = true;
  try {
    if (await mayClose()) await destroyWindow();
  } catch (error) {
    console.error("[handled error] the window could not be closed", error);
  } finally {
    deciding = false;
  }
}

export function listenForCloseRequests(): Promise<Unlisten> {
  return onCloseRequested(() => void handleCloseRequest());
}
