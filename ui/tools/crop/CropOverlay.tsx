import { useRef, type PointerEvent } from "react";
import type { NormRect } from "../../engine";
import { draggedRect, type Corner, type DragKind } from "./cropDrag";

export interface CropOverlayProps {
  rect: NormRect;
  /** The page's displayed size in pixels. */
  width: number;
  height: number;
  onChange: (rect: NormRect) => void;
}

const HANDLE = 12;
const CORNERS: readonly Corner[] = ["tl", "tr", "bl", "br"];

interface Drag {
  kind: DragKind;
  start: NormRect;
  x: number;
  y: number;
  /** The overlay's on-screen size when the drag began; travel is measured against it. */
  boxWidth: number;
  boxHeight: number;
}

/**
 * The crop rectangle over one page: the page dimmed outside it, its outline, and four corner
 * handles. Dragging on any page changes the one rectangle shared by all pages.
 */
export function CropOverlay({ rect, width, height, onChange }: CropOverlayProps) {
  const drag = useRef<Drag | null>(null);
  const left = rect.nx * width;
  const top = rect.ny * height;
  const right = (rect.nx + rect.nw) * width;
  const bottom = (rect.ny + rect.nh) * height;
  const corners: Record<Corner, [number, number]> = { tl: [left, top], tr: [right, top], bl: [left, bottom], br: [right, bottom] };

  const begin = (kind: DragKind) => (event: PointerEvent<SVGElement>) => {
    if (event.button !== 0) return;
    event.stopPropagation();
    event.preventDefault();
    const svg = event.currentTarget.ownerSVGElement ?? (event.currentTarget as unknown as SVGSVGElement);
    const box = svg.getBoundingClientRect();
    drag.current = { kind, start: rect, x: event.clientX, y: event.clientY, boxWidth: box.width || width, boxHeight: box.height || height };
    svg.setPointerCapture(event.pointerId);
  };
  const move = (event: PointerEvent<SVGSVGElement>) => {
    const current = drag.current;
    if (!current) return;
    const dx = (event.clientX - current.x) / current.boxWidth;
    const dy = (event.clientY - current.y) / current.boxHeight;
    onChange(draggedRect(current.kind, current.start, dx, dy));
  };
  const end = (event: PointerEvent<SVGSVGElement>) => {
    if (!drag.current) return;
    drag.current = null;
    if (event.currentTarget.hasPointerCapture(event.pointerId)) event.currentTarget.releasePointerCapture(event.pointerId);
  };

  const mask = `M0 0H${width}V${height}H0Z M${left} ${top}H${right}V${bottom}H${left}Z`;
  return (
    <svg
      className="crop-overlay"
      width={width}
      height={height}
      viewBox={`0 0 ${width} ${height}`}
      onPointerMove={move}
      onPointerUp={end}
      onPointerCancel={end}
    >
      <path className="crop-overlay__mask" d={mask} fillRule="evenodd" />
      <rect
        className="crop-overlay__rect"
        data-crop="rect"
        x={left}
        y={top}
        width={right - left}
        height={bottom - top}
        onPointerDown={begin("move")}
      />
      {CORNERS.map((corner) => (
        <rect
          key={corner}
          className={`crop-overlay__handle crop-overlay__handle--${corner}`}
          data-crop={corner}
          x={corners[corner][0] - HANDLE / 2}
          y={corners[corner][1] - HANDLE / 2}
          width={HANDLE}
          height={HANDLE}
          rx={3}
          onPointerDown={begin(corner)}
        />
      ))}
    </svg>
  );
}
