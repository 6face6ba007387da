// Operations on the program's one window.
import { hostTransport } from "./transport";

export async function minimizeWindow(): Promise<void> {
  await hostTransport().invoke("shell.minimize");
}

export async function toggleMaximizeWindow(): Promise<void> {
  await hostTransport().invoke("shell.toggle_maximize");
}

export async function isWindowMaximized(): Promise<boolean> {
  return (await hostTransport().invoke("shell.is_maximized")) === true;
}

/** Asks to close; the host answers with the "close-requested" event, which may be held up. */
export async function requestWindowClose(): Promise<void> {
  await hostTransport().invoke("shell.close_request");
}

/** Closes the window for good, which ends the program. */
export async function destroyWindow(): Promise<void> {
  await hostTransport().invoke("shell.destroy");
}

/** Lets the window manager move the window with the pointer that is pressed now. */
export async function startWindowDrag(): Promise<void> {
  await hostTransport().invoke("shell.start_drag");
}

export async function setZoomFactor(factor: number): Promise<void> {
  await hostTransport().invoke("shell.set_zoom", { factor });
}

export async function appVersion(): Promise<string> {
  const version = await hostTransport().invoke("shell.version");
  return typeof version === "string" ? version : "";
}

/** Tells the host that event listeners are in place, so it may deliver what it held back. */
export async function hostReady(): Promise<void> {
  await hostTransport().invoke("shell.ready");
}
