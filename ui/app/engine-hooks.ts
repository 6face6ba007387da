// The PDF engine and the open documents as end-to-end tests see them, under automation only:
// the engine's public functions as they run in this web view, and a read-only view of the
// open-documents store (what is open, page counts, flags, history depth). Changes still go
// through the interface or the frame's own `replace`, never through this view.
import { extractText, findText, openPageRenderer, renderFileThumbnail, type PageMeta } from "../engine";
import { applyRedaction } from "../tools/redact/applyRedaction";
import type { DocumentState, OpenDocument } from "../workspace/documents/types";

type ReadState = () => DocumentState;

let readState: ReadState | null = null;

/** The store offers its state here while it is mounted; gives the function that withdraws it. */
export function provideDocumentProbe(read: ReadState): () => void {
  readState = read;
  return () => {
    if (readState === read) readState = null;
  };
}

/** One open document, without its bytes or renderer. */
export interface DocumentSummary {
  id: string;
  name: string;
  active: boolean;
  pages: number;
  rev: number;
  dirty: boolean;
  encrypted: boolean;
  isXfa: boolean;
  /** Length of the current bytes. */
  size: number;
  /** Lengths of the earlier and the undone contents kept for undo and redo. */
  pastSizes: number[];
  futureSizes: number[];
}

export interface StoreSummary {
  documents: DocumentSummary[];
  activeId: string | null;
  error: string | null;
  /** The open that waits at the password prompt. */
  pending: { name: string; wrong: boolean } | null;
}

export interface EngineHooks {
  readonly openPageRenderer: typeof openPageRenderer;
  readonly extractText: typeof extractText;
  readonly findText: typeof findText;
  readonly renderFileThumbnail: typeof renderFileThumbnail;
  /** The redaction as the Redact tool applies it: burnt in, read back and checked. */
  readonly redact: typeof applyRedaction;
  store(): StoreSummary;
  /** The page metrics of an open document's renderer. */
  meta(id: string): PageMeta[];
  /** Draws a page through the document's own renderer, so its image cache is the viewer's. */
  renderPage(id: string, index: number, width?: number): Promise<string>;
  /** A copy of an open document's current bytes. */
  bytesOf(id: string): Uint8Array;
}

function currentState(): DocumentState {
  if (!readState) throw new Error("The open-documents store is not mounted.");
  return readState();
}

function openDocument(id: string): OpenDocument {
  const doc = currentState().docs.find((candidate) => candidate.id === id);
  if (!doc) throw new Error(`No open document has the id ${JSON.stringify(id)}.`);
  return doc;
}

function summary(doc: OpenDocument, activeId: string | null): DocumentSummary {
  return {
    id: doc.id,
    name: doc.name,
    active: doc.id === activeId,
    pages: doc.renderer.meta.length,
    rev: doc.rev,
    dirty: doc.dirty,
    encrypted: doc.encrypted,
    isXfa: doc.isXfa,
    size: doc.bytes.length,
    pastSizes: doc.past.map((step) => step.size),
    futureSizes: doc.future.map((step) => step.size),
  };
}

export function makeEngineHooks(): EngineHooks {
  return Object.freeze({
    openPageRenderer,
    extractText,
    findText,
    renderFileThumbnail,
    redact: applyRedaction,
    store(): StoreSummary {
      const state = currentState();
      return {
        documents: state.docs.map((doc) => summary(doc, state.activeId)),
        activeId: state.activeId,
        error: state.error,
        pending: state.pending && { name: state.pending.name, wrong: state.pending.wrong },
      };
    },
    meta: (id: string) => openDocument(id).renderer.meta.map((page) => ({ ...page })),
    renderPage: async (id: string, index: number, width?: number) => openDocument(id).renderer.render(index, width),
    bytesOf: (id: string) => openDocument(id).bytes.slice(),
  });
}
