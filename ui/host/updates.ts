// The host's updater: whether a newer release exists, its download and install with progress
// events, and the restart into the installed version.
import { listen } from "./events";
import { hostTransport } from "./transport";

/** Portable copies replace their own files; copies from a Debian package leave that to the package manager. */
export type InstallKind = "portable" | "package";

export interface Update {
  available: true;
  currentVersion: string;
  version: string;
  date: string;
  body: string;
  /** The manifest entry as received. */
  rawJson: unknown;
  installKind: InstallKind;
}

export type DownloadEvent =
  | { event: "Started"; contentLength?: number }
  | { event: "Progress"; chunkLength: number }
  | { event: "Finished" };

const text = (value: unknown) => (typeof value === "string" ? value : "");

function asUpdate(answer: unknown): Update | null {
  if (typeof answer !== "object" || answer === null) return null;
  const fields = answer as Record<string, unknown>;
  if (fields.available !== true || typeof fields.version !== "string" || fields.version === "") return null;
  return {
    available: true,
    currentVersion: text(fields.currentVersion),
    version: fields.version,
    date: text(fields.date),
    body: text(fields.body),
    rawJson: fields.rawJson ?? null,
    installKind: fields.installKind === "package" ? "package" : "portable",
  };
}

function asDownloadEvent(payload: unknown): DownloadEvent | null {
  if (typeof payload !== "object" || payload === null) return null;
  const fields = payload as Record<string, unknown>;
  const count = (value: unknown) => typeof value === "number" && Number.isFinite(value) && value >= 0;
  switch (fields.event) {
    case "Started":
      return count(fields.contentLength) ? { event: "Started", contentLength: fields.contentLength as number } : { event: "Started" };
    case "Progress":
      return count(fields.chunkLength) ? { event: "Progress", chunkLength: fields.chunkLength as number } : null;
    case "Finished":
      return { event: "Finished" };
    default:
      return null;
  }
}

/** The newer release, or null when there is none; failures reach the caller. */
export async function checkForUpdate(): Promise<Update | null> {
  return asUpdate(await hostTransport().invoke("update_check"));
}

/**
 * Downloads, verifies and installs `version`, passing each "update-progress" event to
 * `onEvent` while it runs. Resolves once installed; failures reach the caller.
 */
export async function installUpdate(version: string, onEvent: (event: DownloadEvent) => void): Promise<void> {
  const unlisten = await listen("update-progress", (payload) => {
    const event = asDownloadEvent(payload);
    if (event) onEvent(event);
  });
  try {
    await hostTransport().invoke("update_install", { version });
  } finally {
    unlisten();
  }
}

/** Ends this process and starts the installed version. */
export async function restartApp(): Promise<void> {
  await hostTransport().invoke("restart_app");
}
