// Start-up with the host: subscribe first, then say ready, so that nothing the host held
// back (a second launch's file, a close request) is emitted before someone listens.
import { hostReady, onOpenFile } from "../host";
import { listenForCloseRequests } from "./close-flow";
import { deliverPath } from "./file-intake";
import { startupFile } from "./startup";
import { markHostReady } from "./test-hooks";

export async function connectToHost(): Promise<void> {
  await listenForCloseRequests();
  await onOpenFile(deliverPath);
  // The command line's file comes before any file a later launch handed over meanwhile.
  const first = await startupFile();
  if (first !== null) deliverPath(first);
  try {
    markHostReady();
    await hostReady();
  } catch (error) {
    console.error("[handled error] the host did not take the ready signal", error);
  }
}
