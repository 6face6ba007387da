// The pen stroke being drawn, kept out of the editor's store until the pointer is released: at
// most once a frame, the segments added since the last frame are drawn as one short piece of
// line, so a stroke of thousands of points costs each frame as little as one of ten. The store
// and the rest of the overlay hear of it once, with all its points.
import type { NormPoint } from "./markupTypes";

export interface StrokeLook {
  /** The page's displayed size in CSS pixels. */
  width: number;
  height: number;
  colour: string;
  /** Line width in CSS pixels. */
  lineWidth: number;
}

/** The points painted by the next frame: from the last painted point (to join on) to the newest. */
export function pendingSegment(points: readonly NormPoint[], painted: number): readonly NormPoint[] {
  if (points.length < 2 || painted >= points.length) return [];
  return points.slice(Math.max(0, painted - 1));
}

const SVG_NS = "http://www.w3.org/2000/svg";

export class LiveStroke {
  readonly points: NormPoint[];
  private painted = 0;
  private frame = 0;

  /** Starts a stroke at `start`, drawn into `layer` (an SVG group over the page, left empty by React). */
  constructor(
    private readonly layer: SVGGElement,
    start: NormPoint,
    private readonly look: StrokeLook,
  ) {
    this.points = [start];
  }

  /** Appends points in the order drawn; they are painted with the next animation frame. */
  add(points: readonly NormPoint[]): void {
    for (const point of points) this.points.push(point);
    if (!this.frame) {
      this.frame = requestAnimationFrame(() => {
        this.frame = 0;
        this.paint();
      });
    }
  }

  /** Ends the stroke: its pieces go, and the points drawn are given back. */
  finish(): NormPoint[] {
    cancelAnimationFrame(this.frame);
    this.frame = 0;
    this.layer.replaceChildren();
    return this.points;
  }

  // Each frame adds one short piece and leaves the earlier ones alone, so the engine repaints
  // only where the stroke grew (a canvas layer of its own is re-uploaded whole by software
  // compositors at every change; one growing line is re-rasterised whole).
  private paint(): void {
    const segment = pendingSegment(this.points, this.painted);
    this.painted = this.points.length;
    if (segment.length === 0) return;
    const { width, height, colour, lineWidth } = this.look;
    const piece = document.createElementNS(SVG_NS, "polyline");
    piece.setAttribute("points", segment.map((p) => `${p.nx * width},${p.ny * height}`).join(" "));
    piece.setAttribute("fill", "none");
    piece.setAttribute("stroke", colour);
    piece.setAttribute("stroke-width", String(lineWidth));
    // Round caps where one frame's piece meets the next look like the stroke's round joins.
    piece.setAttribute("stroke-linecap", "round");
    piece.setAttribute("stroke-linejoin", "round");
    this.layer.appendChild(piece);
  }
}
