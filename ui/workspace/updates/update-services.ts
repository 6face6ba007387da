// The real updater, download page and timers behind the update bar and the About card.
import { cloudServices } from "../../cloud/cloud-services";
import { checkForUpdate, installUpdate, openUrl, restartApp, type Update } from "../../host";
import { downloadPageUrl, installAndRestart } from "./install-update";
import type { UpdateBarDeps } from "./update-bar-controller";

export function installWithRestart(update: Update, onProgress: (progress: number) => void): Promise<void> {
  return installAndRestart(update, onProgress, { installUpdate, restartApp });
}

/** The website in effect for this run (the user's own service when one is set), at "/download". */
export async function openDownloadPage(): Promise<void> {
  await openUrl(downloadPageUrl(await cloudServices().websiteUrl()));
}

export function realUpdateBarDeps(): UpdateBarDeps {
  return {
    check: checkForUpdate,
    install: installWithRestart,
    openDownloadPage: () => openDownloadPage(),
    now: () => Date.now(),
    setTimeout: (run, ms) => window.setTimeout(run, ms),
    clearTimeout: (handle) => window.clearTimeout(handle as number),
    setInterval: (run, ms) => window.setInterval(run, ms),
    clearInterval: (handle) => window.clearInterval(handle as number),
  };
}
