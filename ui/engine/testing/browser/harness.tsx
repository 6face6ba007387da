// A page for browser tests of the engine and the open-documents store: the real engine (PDF.js
// worker and decoders served like the app's), the real host bridge (answered by the tests' fake
// host) and the real provider with its dialogs, plus a few handles on `window.__harness`.
import { useEffect, useState } from "react";
import { createRoot } from "react-dom/client";
import { mayClose } from "../../../app/close-guard";
import * as engine from "../..";
import { readFile } from "../../../host";
import { Modal } from "../../../workspace/dialogs";
import { DocumentProvider, useDocument, type DocumentContextValue } from "../../../workspace/documents";
import "../../../styles/palette.css";

interface Harness {
  engine: typeof engine;
  readFile: typeof readFile;
  mayClose: typeof mayClose;
  documents: DocumentContextValue | null;
  /** Shows (or hides) a dialog that may not be closed; counts its close requests. */
  showLockedDialog(shown: boolean): void;
  lockedCloseRequests: number;
  /** Escape presses seen by a listener on the document, registered before any dialog opened. */
  escapesSeenByPage: number;
}

declare global {
  interface Window {
    __harness: Harness;
  }
}

const harness: Harness = {
  engine,
  readFile,
  mayClose,
  documents: null,
  showLockedDialog: () => undefined,
  lockedCloseRequests: 0,
  escapesSeenByPage: 0,
};
window.__harness = harness;

document.addEventListener(
  "keydown",
  (event) => {
    if (event.key === "Escape") harness.escapesSeenByPage++;
  },
  true,
);

function Page() {
  const documents = useDocument();
  const [locked, setLocked] = useState(false);
  useEffect(() => {
    harness.documents = documents;
  }, [documents]);
  useEffect(() => {
    harness.showLockedDialog = setLocked;
  }, []);
  return (
    <main>
      <button type="button" id="outside">
        Outside
      </button>
      <button type="button" id="close-active" onClick={documents.close}>
        Close document
      </button>
      <ul id="tabs">
        {documents.tabs.map((tab) => (
          <li key={tab.id} data-id={tab.id}>
            {tab.name}
            {tab.dirty ? " *" : ""}
          </li>
        ))}
      </ul>
      <p id="active">{documents.activeId ?? "home"}</p>
      <p id="error">{documents.error ?? ""}</p>
      {locked && (
        <Modal label="Busy" onClose={() => harness.lockedCloseRequests++} closable={false}>
          <button type="button">First</button>
          <button type="button">Last</button>
        </Modal>
      )}
    </main>
  );
}

createRoot(document.getElementById("root")!).render(
  <DocumentProvider>
    <Page />
  </DocumentProvider>,
);
