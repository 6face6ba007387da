import { useSyncExternalStore } from "react";
import { onPrintEnded, onPrintPage, printCancel, printPage, printStart } from "../../host";
import type { OpenDocument } from "../documents";
import { pagePainter } from "./page-pixels";
import { PrintSession, type PrintStatus } from "./print-session";

// The one print job of the window. Outside React's tree so that the keyboard shortcut and the
// toolbar button reach the same job, and it goes on while the user moves between tabs.
const session = new PrintSession({
  start: printStart,
  page: printPage,
  cancel: printCancel,
  onPage: onPrintPage,
  onEnded: onPrintEnded,
});

/** Opens the print dialog for the document; nothing while another job is under way. */
export function printDocument(doc: OpenDocument): void {
  const { renderer } = doc;
  void session.print({
    title: doc.name,
    pages: renderer.meta.map((page) => ({ width: page.wPt, height: page.hPt })),
    paint: pagePainter(renderer),
  });
}

export const cancelPrinting = (): void => session.cancel();
export const dismissPrintStatus = (): void => session.dismiss();

export function usePrintStatus(): PrintStatus {
  return useSyncExternalStore(
    (listener) => session.subscribe(listener),
    () => session.current(),
  );
}
