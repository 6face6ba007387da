// Install update: download and install with progress, then the restart into the new version.
import type { UpdateProgressEvent, Update } from "../../host/updates";
import { createProgressTracker } from "./update-progress";

export interface InstallDeps {
  installUpdate(version: string, onEvent: (event: UpdateProgressEvent) => void): Promise<unknown>;
  restartApp(): Promise<void>;
}

/** Resolves only if the restart itself fails to end the program; every failure reaches the caller. */
export async function installAndRestart(update: Update, onProgress: (progress: number) => void, deps: InstallDeps): Promise<void> {
  const track = createProgressTracker();
  await deps.installUpdate(update.version, (event) => {
    const progress = track(event);
    if (progress !== null) onProgress(progress);
  });
  await deps.restartApp();
}

/** The website page from which a packaged copy's user downloads the new release. */
export function downloadPageUrl(websiteUrl: string): string {
  return `${websiteUrl.replace(/\/+$/, "")}/download`;
}

/** Why a packaged copy sends the user to the download page instead of installing. */
export const PACKAGE_MANAGED_TEXT = "Installed from a package: updates come through your package manager.";
