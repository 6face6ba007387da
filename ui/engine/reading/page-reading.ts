import type { PDFDocumentProxy, PDFPageProxy } from "pdfjs-dist";
import type { PdfLibrary } from "../library/pdf-library";
import { raceTimeout } from "../render/timeout";
import type { LayerTask, LinkActions, OutlineEntry, PageReading } from "../types";
import { destinationPage, type Destination } from "./destinations";
import { readOutline } from "./outline";
import { webAddressOf } from "./web-address";

class Cancelled extends Error {
  constructor() {
    super("The layer was cancelled.");
    this.name = "AbortError";
  }
}

/** Runs a piece of the document's work when the document is ready for it. */
export type WorkGate = <T>(work: () => Promise<T>) => Promise<T>;

const ungated: WorkGate = (work) => work();

/**
 * Runs `lay` once the page is loaded, unless cancelled first. The promise settles when the
 * layer is laid, and rejects with an "AbortError" once cancelled.
 */
function layerTask(
  doc: PDFDocumentProxy,
  index: number,
  timeoutMs: number,
  gate: WorkGate,
  lay: (page: PDFPageProxy, live: () => boolean, onCancel: (stop: () => void) => void) => Promise<void>,
): LayerTask {
  let cancelled = false;
  const stops: (() => void)[] = [];
  let reject: (error: Error) => void = () => undefined;
  const done = new Promise<void>((resolve, fail) => {
    reject = fail;
    gate(() =>
      raceTimeout(doc.getPage(index + 1), timeoutMs).then((page) => {
        if (cancelled) throw new Cancelled();
        return lay(page, () => !cancelled, (stop) => stops.push(stop));
      }),
    ).then(resolve, fail);
  });
  done.catch(() => undefined);
  return {
    done,
    cancel() {
      if (cancelled) return;
      cancelled = true;
      for (const stop of stops) stop();
      reject(new Cancelled());
    },
  };
}

/** PDF.js asks its link service for this much; everything else a link could do is refused here. */
function linkService(doc: PDFDocumentProxy, index: number, actions: LinkActions, live: () => boolean) {
  const go = (page: number | null) => {
    if (page !== null && live()) actions.goToPage(page);
  };
  return {
    addLinkAttributes(link: HTMLAnchorElement, url: string) {
      const address = webAddressOf(url);
      link.title = url;
      if (!address) return;
      link.href = address;
      link.rel = "noopener noreferrer nofollow";
      link.onclick = (event) => {
        event.preventDefault();
        if (live()) actions.openWeb(address);
        return false;
      };
    },
    getDestinationHash: () => "#",
    getAnchorUrl: () => "#",
    goToDestination(dest: Destination) {
      void destinationPage(doc, dest).then(go);
    },
    executeNamedAction(action: string) {
      const last = doc.numPages - 1;
      const target = { FirstPage: 0, LastPage: last, NextPage: Math.min(last, index + 1), PrevPage: Math.max(0, index - 1) }[action];
      go(target ?? null);
    },
    executeSetOCGState() {},
    getAttachmentContent: async () => null,
  };
}

/** Marks the end of the text: a selection dragged past the last line ends there, not at the page's start. */
function addEndOfContent(container: HTMLElement): void {
  const end = document.createElement("div");
  end.className = "endOfContent";
  container.append(end);
}

/** The reading layers of one loaded document. */
export function pageReading(library: PdfLibrary, doc: PDFDocumentProxy, timeoutMs: number, gate: WorkGate = ungated): PageReading {
  let outline: Promise<OutlineEntry[]> | null = null;
  return {
    textLayer(index, container) {
      return layerTask(doc, index, timeoutMs, gate, async (page, live, onCancel) => {
        const content = await raceTimeout(page.getTextContent({ includeMarkedContent: true }), timeoutMs);
        if (!live()) throw new Cancelled();
        const layer = new library.pdfjs.TextLayer({ textContentSource: content, container, viewport: page.getViewport({ scale: 1 }) });
        onCancel(() => layer.cancel());
        await layer.render();
        addEndOfContent(container);
      });
    },
    linkLayer(index, container, actions) {
      return layerTask(doc, index, timeoutMs, gate, async (page, live) => {
        const annotations = await raceTimeout(page.getAnnotations({ intent: "display" }), timeoutMs);
        if (!live()) throw new Cancelled();
        // Links only: form widgets are filled in the form pane, and other kinds are drawn on the picture.
        const links = annotations.filter((annotation: { subtype?: string }) => annotation.subtype === "Link");
        if (links.length === 0) return;
        const viewport = page.getViewport({ scale: 1 }).clone({ dontFlip: true });
        const layer = new library.pdfjs.AnnotationLayer({
          div: container as HTMLDivElement,
          page,
          viewport,
          linkService: linkService(doc, index, actions, live) as never,
          accessibilityManager: undefined,
          annotationCanvasMap: undefined,
          annotationEditorUIManager: undefined as never,
          structTreeLayer: undefined,
          commentManager: undefined,
          annotationStorage: undefined as never,
        } as never);
        await layer.render({ annotations: links, viewport, div: container, page, linkService: undefined as never, renderForms: false } as never);
      });
    },
    outline() {
      outline ??= gate(() => readOutline(doc));
      return outline;
    },
  };
}
