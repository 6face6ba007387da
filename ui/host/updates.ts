// The host's updater: whether a newer release is published, downloading and installing it
// with progress, and restarting into it. Only a portable install replaces its own files; a
// copy owned by the package manager is told about the release but never installs it.
import { listen } from "./events";
import { hostTransport } from "./transport";

const installError = "Could not install the update.";

/** "portable": the host can install releases itself; "package": the package manager owns the files. */
export type InstallKind = "portable" | "package";

/** A release newer than the running one, as the host's check found it. */
export interface Update {
  available: true;
  currentVersion: string;
  version: string;
  /** The manifest's `pub_date` ("" when absent). */
  date: string;
  /** The release notes. */
  body: string;
  /** The manifest as received. */
  rawJson: Record<string, unknown>;
  installKind: InstallKind;
}

/** One step of a download ("update-progress"). */
export type UpdateProgressEvent =
  | { event: "Started"; contentLength?: number }
  | { event: "Progress"; chunkLength: number }
  | { event: "Finished" };

function isObject(value: unknown): value is Record<string, unknown> {
  return typeof value === "object" && value !== null && !Array.isArray(value);
}

const isCount = (value: unknown): value is number => typeof value === "number" && Number.isInteger(value) && value >= 0;

function asUpdate(answer: unknown): Update | null {
  if (!isObject(answer) || answer.available !== true) return null;
  const { currentVersion, version, date, body, rawJson, installKind } = answer;
  if (typeof currentVersion !== "string" || typeof version !== "string" || version === "") return null;
  if (installKind !== "portable" && installKind !== "package") return null;
  return {
    available: true,
    currentVersion,
    version,
    date: typeof date === "string" ? date : "",
    body: typeof body === "string" ? body : "",
    rawJson: isObject(rawJson) ? rawJson : {},
    installKind,
  };
}

function asProgress(payload: unknown): UpdateProgressEvent | null {
  if (!isObject(payload)) return null;
  switch (payload.event) {
    case "Started":
      return isCount(payload.contentLength) ? { event: "Started", contentLength: payload.contentLength } : { event: "Started" };
    case "Progress":
      return isCount(payload.chunkLength) ? { event: "Progress", chunkLength: payload.chunkLength } : null;
    case "Finished":
      return { event: "Finished" };
    default:
      return null;
  }
}

/** `update_check`: the newer release, or null when there is none or the check failed in any way. */
export async function checkForUpdate(): Promise<Update | null> {
  try {
    return asUpdate(await hostTransport().invoke("update_check"));
  } catch (error) {
    console.error("[handled error] update check failed", error);
    return null;
  }
}

/**
 * `update_install`: downloads, verifies and installs the release found by the last check,
 * passing each "update-progress" event on. Resolves with the installed version; rejects with
 * the host's error text, and the running version stays as it was.
 */
export async function installUpdate(version: string, onEvent: (event: UpdateProgressEvent) => void): Promise<string> {
  const unlisten = await listen("update-progress", (payload) => {
    const event = asProgress(payload);
    if (event) onEvent(event);
  });
  try {
    const answer = await hostTransport().invoke("update_install", { version });
    if (!isObject(answer) || typeof answer.installed !== "string" || answer.installed === "") throw installError;
    return answer.installed;
  } finally {
    unlisten();
  }
}

/** `restart_app`: the host starts the installed release in place of this process. */
export async function restartApp(): Promise<void> {
  await hostTransport().invoke("restart_app");
}
