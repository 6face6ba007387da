// The pen stroke being drawn, kept out of the editor's store until the pointer is released: its
// points are painted straight onto a canvas of its own, only the segments added since the last
// frame and at most once a frame, so a stroke of thousands of points costs each frame as little
// as one of ten. The store and the rest of the overlay hear of it once, with all its points.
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

export class LiveStroke {
  readonly points: NormPoint[];
  private painted = 0;
  private frame = 0;
  private readonly canvas: HTMLCanvasElement;
  private readonly context: CanvasRenderingContext2D | null;

  /** Starts a stroke at `start`, its canvas put into `host` (an element that lies over the page). */
  constructor(
    host: HTMLElement,
    start: NormPoint,
    private readonly look: StrokeLook,
  ) {
    this.points = [start];
    const ratio = window.devicePixelRatio || 1;
    this.canvas = document.createElement("canvas");
    this.canvas.className = "mk-overlay__live";
    this.canvas.dataset.kind = "live-pen";
    this.canvas.width = Math.max(1, Math.round(look.width * ratio));
    this.canvas.height = Math.max(1, Math.round(look.height * ratio));
    this.canvas.style.width = `${look.width}px`;
    this.canvas.style.height = `${look.height}px`;
    this.context = this.canvas.getContext("2d");
    if (this.context) {
      this.context.scale(ratio, ratio);
      this.context.strokeStyle = look.colour;
      this.context.lineWidth = look.lineWidth;
      this.context.lineCap = "round";
      this.context.lineJoin = "round";
    }
    host.appendChild(this.canvas);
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

  /** Ends the stroke: its canvas goes, and the points drawn are given back. */
  finish(): NormPoint[] {
    cancelAnimationFrame(this.frame);
    this.frame = 0;
    this.canvas.remove();
    return this.points;
  }

  private paint(): void {
    const segment = pendingSegment(this.points, this.painted);
    this.painted = this.points.length;
    const context = this.context;
    if (!context || segment.length === 0) return;
    const { width, height } = this.look;
    context.beginPath();
    context.moveTo(segment[0]!.nx * width, segment[0]!.ny * height);
    for (let i = 1; i < segment.length; i++) context.lineTo(segment[i]!.nx * width, segment[i]!.ny * height);
    // Round caps where one frame's piece meets the next look like the stroke's round joins.
    context.stroke();
  }
}
