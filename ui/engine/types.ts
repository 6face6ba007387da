/** Display metrics of one page; `wPt`/`hPt` are in the displayed orientation (rotation applied). */
export interface PageMeta {
  wPx: number;
  hPx: number;
  wPt: number;
  hPt: number;
}

/** A loaded document kept for display, with an image cache keyed by page and width. */
export interface PageRenderer {
  readonly meta: readonly PageMeta[];
  /** The width in pixels that `meta` was measured at and that `render` uses by default. */
  readonly width: number;
  /** A PNG data URL of the page with this zero-based index. */
  render(index: number, width?: number): Promise<string>;
  /**
   * Draws the page `width` pixels wide onto a canvas of its own, for the screen: nothing is
   * encoded and nothing is kept. Rejects with an error named "AbortError" once `signal` aborts.
   */
  draw(index: number, width: number, signal?: AbortSignal): Promise<DrawnPage>;
  /** The text, links and outline for reading; absent in renderers that only draw. */
  readonly reading?: PageReading;
  /**
   * The pages are being moved through (scrolled): the document's idle clean-up waits. Letting go
   * of the document's fonts makes the view lay out and paint again, a stall a moving view shows.
   */
  inUse?(): void;
  destroy(): void;
}

/** A layer being laid over a page; `cancel` stops it and leaves the container as it is. */
export interface LayerTask {
  readonly done: Promise<void>;
  cancel(): void;
}

/** What following a link does, decided by the viewer. */
export interface LinkActions {
  /** An internal link or a named action lands on this zero-based page. */
  goToPage(index: number): void;
  /** A web address (http or https) the user may open in the browser. */
  openWeb(url: string): void;
}

/** One entry of a document's outline (its bookmarks), with its own entries below it. */
export interface OutlineEntry {
  title: string;
  /** The zero-based page it leads to; null when it leads nowhere in this document. */
  page: number | null;
  /** A web address it leads to instead, if any. */
  url: string | null;
  children: OutlineEntry[];
}

/**
 * A document's reading layers. Both layers size themselves from the CSS variable
 * `--total-scale-factor` (displayed pixels per point) set on or above their container, so a
 * zoom changes one variable and nothing is laid out again.
 */
export interface PageReading {
  /** Lays the page's text, transparent and selectable, into `container`. */
  textLayer(index: number, container: HTMLElement): LayerTask;
  /** Lays the page's link annotations (and nothing else) into `container`. */
  linkLayer(index: number, container: HTMLElement, actions: LinkActions): LayerTask;
  /** The outline with its entries' pages; empty when the document has none. */
  outline(): Promise<OutlineEntry[]>;
}

/** A page drawn for the screen; `release` frees its pixels once nothing shows it. */
export interface DrawnPage {
  readonly canvas: HTMLCanvasElement;
  readonly width: number;
  readonly height: number;
  release(): void;
}

export interface PageImage {
  dataUrl: string;
  wPx: number;
  hPx: number;
  wPt: number;
  hPt: number;
}

export interface FileThumbnail {
  dataUrl: string;
  pageCount: number;
}

/** One run of text, in pixels of the page drawn 800 pixels wide (origin top left, y down). */
export interface TextSpan {
  str: string;
  left: number;
  top: number;
  width: number;
  fontSize: number;
  angle: number;
}

export interface TextPage {
  width: number;
  height: number;
  spans: TextSpan[];
  text: string;
}

export interface DocumentText {
  pages: TextPage[];
}

/** A rectangle as fractions of the displayed page: origin top left, y downwards. */
export interface NormRect {
  nx: number;
  ny: number;
  nw: number;
  nh: number;
}

/** A `NormRect` on the page with this zero-based index. */
export interface PageRect extends NormRect {
  page: number;
}
