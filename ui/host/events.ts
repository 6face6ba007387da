// Subscriptions to the host's events.
import { type HostEventHandler, hostEventHub } from "./event-hub";

export type Unlisten = () => void;

/**
 * Calls the handler with each payload of the named event until the returned function is
 * called. A handler that throws is reported and does not keep the others from running.
 */
export async function listen(name: string, handler: HostEventHandler): Promise<Unlisten> {
  const hub = hostEventHub();
  const guarded: HostEventHandler = (payload) => {
    try {
      handler(payload);
    } catch (error) {
      console.error(`[handled error] "${name}" handler failed`, error);
    }
  };
  let handlers = hub.listeners.get(name);
  if (!handlers) {
    handlers = new Set();
    hub.listeners.set(name, handlers);
  }
  handlers.add(guarded);
  return () => {
    hub.listeners.get(name)?.delete(guarded);
  };
}

/** The address the browser came back to after a sign-in ("browser-auth-callback"). */
export function onCallback(handler: (url: string) => void): Promise<Unlisten> {
  return listen("browser-auth-callback", (payload) => {
    if (typeof payload === "string") handler(payload);
  });
}

/** A PDF path handed over by a second launch ("open-file"). */
export function onOpenFile(handler: (path: string) => void): Promise<Unlisten> {
  return listen("open-file", (payload) => {
    if (typeof payload === "string") handler(payload);
  });
}

/** The window's close was asked for; the listener decides whether to destroy it. */
export function onCloseRequested(handler: () => void): Promise<Unlisten> {
  return listen("close-requested", () => handler());
}

export interface DragDropEvent {
  type: "enter" | "over" | "drop" | "leave";
  paths: string[];
  position: { x: number; y: number };
}

function asDragDrop(payload: unknown): DragDropEvent | null {
  if (typeof payload !== "object" || payload === null) return null;
  const { type, paths, position } = payload as Record<string, unknown>;
  if (type !== "enter" && type !== "over" && type !== "drop" && type !== "leave") return null;
  const pathList = Array.isArray(paths) ? paths.filter((path): path is string => typeof path === "string") : [];
  const point = typeof position === "object" && position !== null ? (position as Record<string, unknown>) : {};
  return {
    type,
    paths: pathList,
    position: { x: typeof point.x === "number" ? point.x : 0, y: typeof point.y === "number" ? point.y : 0 },
  };
}

/** Files dragged over or dropped on the window, with their paths. */
export function onDragDrop(handler: (event: DragDropEvent) => void): Promise<Unlisten> {
  return listen("drag-drop", (payload) => {
    const event = asDragDrop(payload);
    if (event) handler(event);
  });
}
