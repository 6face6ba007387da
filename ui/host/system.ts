// Handing paths and links to the desktop, and the other one-shot host services.
import { hostTransport } from "./transport";

export async function revealInFolder(path: string): Promise<void> {
  await hostTransport().invoke("reveal", { path });
}

export async function openFolder(path: string): Promise<void> {
  await hostTransport().invoke("open_path", { path });
}

export async function openWithDefaultApp(path: string): Promise<void> {
  await hostTransport().invoke("open_file", { path });
}

/** Only http and https addresses are opened; anything else is refused by the host. */
export async function openUrl(url: string): Promise<void> {
  await hostTransport().invoke("open_url", { url });
}

export async function openDefaultAppsSettings(): Promise<void> {
  await hostTransport().invoke("open_default_apps_settings");
}

/** A PDF named on the command line, or null. */
export async function getStartupFile(): Promise<string | null> {
  const answer = await hostTransport().invoke("startup_file");
  return typeof answer === "string" ? answer : null;
}

/** Starts a sign-in loopback endpoint and gives its port. */
export async function startLoopback(): Promise<number> {
  const port = await hostTransport().invoke("start_auth_loopback");
  if (typeof port !== "number" || !Number.isInteger(port) || port <= 0 || port > 65535) {
    throw "Could not start sign-in. Please try again.";
  }
  return port;
}

/** Starts the usage ping on the host's side; it returns before the request is made. */
export async function sendTelemetryPing(): Promise<void> {
  await hostTransport().invoke("send_telemetry_ping");
}
