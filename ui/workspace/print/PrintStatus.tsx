import { useEffect } from "react";
import { cancelPrinting, dismissPrintStatus, usePrintStatus } from "./print-state";
import { PRINT_CANCEL, PRINT_CANCELLING, PRINT_CHOOSING, printedText, printingText } from "./print-texts";
import "./print.css";

/** How long "Sent {n} pages to the printer." stays. */
const PRINTED_NOTE_MS = 4000;

/** The print job's progress with a Cancel button while pages go out, then how it ended. */
export function PrintStatus() {
  const status = usePrintStatus();
  useEffect(() => {
    if (status.phase !== "printed") return;
    const timer = setTimeout(dismissPrintStatus, PRINTED_NOTE_MS);
    return () => clearTimeout(timer);
  }, [status]);

  switch (status.phase) {
    case "idle":
      return null;
    case "choosing":
      return (
        <div className="print-status" role="status">
          <span className="print-status__text">{PRINT_CHOOSING}</span>
        </div>
      );
    case "printing": {
      const fraction = status.total > 0 ? status.done / status.total : 0;
      return (
        <div className="print-status" role="status" aria-live="polite">
          <span className="print-status__text">{printingText(status.done, status.total)}</span>
          <progress className="print-status__bar" max={1} value={fraction} />
          <button type="button" className="print-status__button" disabled={status.cancelling} onClick={cancelPrinting}>
            {status.cancelling ? PRINT_CANCELLING : PRINT_CANCEL}
          </button>
        </div>
      );
    }
    case "printed":
      return (
        <div className="print-status" role="status">
          <span className="print-status__text">{printedText(status.pages)}</span>
        </div>
      );
    case "failed":
      return (
        <div className="print-status print-status--failed" role="alert">
          <span className="print-status__text">{status.message}</span>
          <button type="button" className="print-status__button" title="Dismiss" aria-label="Dismiss" onClick={dismissPrintStatus}>
            ✕
          </button>
        </div>
      );
  }
}
