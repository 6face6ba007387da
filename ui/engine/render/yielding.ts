import type { RenderTask } from "pdfjs-dist";

/** Runs the callback after the browser has handled pending input and painting. */
function nextTask(callback: () => void): void {
  if (typeof MessageChannel === "undefined") {
    setTimeout(callback, 0);
    return;
  }
  const channel = new MessageChannel();
  channel.port1.onmessage = () => {
    channel.port1.close();
    callback();
  };
  channel.port2.postMessage(null);
}

interface InternalTask {
  _useRequestAnimationFrame?: boolean;
}

/**
 * PDF.js draws a page in slices of about 15 ms and, for display, waits for an animation frame
 * between slices. WebKitGTK with software rendering hands an idle page no frames for long
 * stretches, which left a page drawing for seconds. Slices are given their turn by an ordinary
 * task instead: the interface still gets the thread between two slices.
 */
export function continueWithoutFrames(task: RenderTask): void {
  const internal = (task as unknown as { _internalRenderTask?: InternalTask })._internalRenderTask;
  if (internal && typeof internal._useRequestAnimationFrame === "boolean") internal._useRequestAnimationFrame = false;
  task.onContinue = (next: () => void) => nextTask(next);
}
