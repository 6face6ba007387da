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
  destroy(): void;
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
