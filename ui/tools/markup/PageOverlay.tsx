import { memo, useEffect, useRef, useState, type Dispatch, type PointerEvent as ReactPointerEvent } from "react";
import type { NormRect } from "../../engine/types";
import type { EditorAction } from "./editorState";
import { nextItemId } from "./itemIds";
import { LiveStroke } from "./liveStroke";
import {
  BAND_OPACITY,
  BOX_BAND_OPACITY,
  familyCss,
  HIGHLIGHT_OPACITY,
  PEN_WIDTH_PT,
  type FontFamily,
  type MarkupItem,
  type MarkupTool,
  type NormPoint,
  type RectItem,
  type TextItem,
} from "./markupTypes";
import { anchorFor, bandTooSmall, CORNERS, movedRect, placedSignature, pointIn, resizedRect, spannedRect, type Corner } from "./overlayGeometry";

/** What a new item is made with. */
export interface Pens {
  tool: MarkupTool;
  textColour: string;
  highlightColour: string;
  size: number;
  family: FontFamily;
  signature: string | null;
}

export interface PageOverlayProps {
  page: number;
  width: number;
  height: number;
  /** Pixels per point on this page as shown. */
  scale: number;
  items: readonly MarkupItem[];
  selectedId: string | null;
  /** The text item to put the keyboard focus in once it is shown. */
  focusId: string | null;
  pens: Pens;
  dispatch: Dispatch<EditorAction>;
}

type Gesture =
  | { kind: "pen"; colour: string; stroke: LiveStroke }
  | { kind: "band"; start: NormPoint; rect: NormRect }
  | { kind: "move"; id: string; rect: NormRect; grab: NormPoint }
  | { kind: "resize"; id: string; anchor: NormPoint };

const isTextField = (target: EventTarget | null) => target instanceof HTMLElement && target.closest("input, textarea, select") !== null;

/** The pointer positions a move event stands for: the ones the browser merged into it, if it tells. */
function positionsOf(event: ReactPointerEvent): readonly { clientX: number; clientY: number }[] {
  const native = event.nativeEvent;
  const merged = typeof native.getCoalescedEvents === "function" ? native.getCoalescedEvents() : [];
  return merged.length > 0 ? merged : [native];
}

const polylinePoints = (pts: readonly NormPoint[], width: number, height: number) => pts.map((p) => `${p.nx * width},${p.ny * height}`).join(" ");

/**
 * The editing layer over one mounted page. The marks live in the editor's store; this layer
 * only draws the page's share and turns pointer gestures into changes. A pen stroke being
 * drawn lives outside the store in a layer of its own (`LiveStroke`) and becomes an item on
 * release, so drawing re-renders nothing however long the stroke grows.
 */
export const PageOverlay = memo(function PageOverlay({ page, width, height, scale, items, selectedId, focusId, pens, dispatch }: PageOverlayProps) {
  const root = useRef<HTMLDivElement>(null);
  const gesture = useRef<Gesture | null>(null);
  const liveLayer = useRef<SVGGElement>(null);
  const [band, setBand] = useState<NormRect | null>(null);

  // A stroke cut short by the page leaving the view is dropped with its canvas.
  useEffect(
    () => () => {
      if (gesture.current?.kind === "pen") gesture.current.stroke.finish();
    },
    [],
  );

  const pointOf = (event: { clientX: number; clientY: number }): NormPoint => {
    const box = root.current!.getBoundingClientRect();
    return pointIn(box, event.clientX, event.clientY);
  };

  const capture = (event: ReactPointerEvent) => {
    event.preventDefault();
    root.current?.setPointerCapture?.(event.pointerId);
  };

  const onPointerDown = (event: ReactPointerEvent<HTMLDivElement>) => {
    if (event.button !== 0 || isTextField(event.target)) return;
    const target = event.target instanceof Element ? event.target : null;
    const itemId = target?.closest<HTMLElement>("[data-item]")?.dataset.item;
    const corner = target?.closest<HTMLElement>("[data-corner]")?.dataset.corner as Corner | undefined;
    const rectItem = items.find((item): item is RectItem => item.id === itemId && (item.kind === "box" || item.kind === "image"));
    const point = pointOf(event);
    dispatch({ type: "select", id: null });
    capture(event);
    if (rectItem) {
      dispatch({ type: "select", id: rectItem.id });
      gesture.current = corner
        ? { kind: "resize", id: rectItem.id, anchor: anchorFor(rectItem, corner) }
        : { kind: "move", id: rectItem.id, rect: rectItem, grab: { nx: point.nx - rectItem.nx, ny: point.ny - rectItem.ny } };
      return;
    }
    switch (pens.tool) {
      case "text":
        dispatch({
          type: "add",
          item: { id: nextItemId(), page, kind: "text", nx: point.nx, ny: point.ny, text: "", color: pens.textColour, size: pens.size, family: pens.family },
        });
        break;
      case "signature":
        if (!pens.signature) break;
        dispatch({ type: "add", item: { id: nextItemId(), page, kind: "image", ...placedSignature(point, width, height), dataUrl: pens.signature } });
        break;
      case "pen":
        gesture.current = {
          kind: "pen",
          colour: pens.textColour,
          stroke: new LiveStroke(liveLayer.current!, point, { width, height, colour: pens.textColour, lineWidth: PEN_WIDTH_PT * scale }),
        };
        break;
      case "highlight":
      case "box":
        gesture.current = { kind: "band", start: point, rect: { ...point, nw: 0, nh: 0 } };
        setBand(gesture.current.rect);
        break;
    }
  };

  const onPointerMove = (event: ReactPointerEvent<HTMLDivElement>) => {
    const current = gesture.current;
    if (!current) return;
    if (current.kind === "pen") {
      const box = root.current!.getBoundingClientRect();
      current.stroke.add(positionsOf(event).map((position) => pointIn(box, position.clientX, position.clientY)));
      return;
    }
    const point = pointOf(event);
    switch (current.kind) {
      case "band":
        current.rect = spannedRect(current.start, point);
        setBand(current.rect);
        break;
      case "move":
        dispatch({ type: "rect", id: current.id, rect: movedRect(current.rect, point, current.grab) });
        break;
      case "resize":
        dispatch({ type: "rect", id: current.id, rect: resizedRect(current.anchor, point) });
        break;
    }
  };

  const onPointerUp = () => {
    const current = gesture.current;
    gesture.current = null;
    if (!current) return;
    if (current.kind === "pen") {
      dispatch({ type: "add", item: { id: nextItemId(), page, kind: "pen", color: current.colour, pts: current.stroke.finish() } });
    } else if (current.kind === "band") {
      setBand(null);
      if (bandTooSmall(current.rect)) return;
      const id = nextItemId();
      dispatch({
        type: "add",
        item: pens.tool === "box" ? { id, page, kind: "box", ...current.rect } : { id, page, kind: "highlight", ...current.rect, color: pens.highlightColour },
      });
    }
  };

  const px = (rect: NormRect) => ({ left: rect.nx * width, top: rect.ny * height, width: rect.nw * width, height: rect.nh * height });

  return (
    <div
      ref={root}
      className={`mk-overlay mk-overlay--${pens.tool}`}
      data-overlay-page={page}
      onPointerDown={onPointerDown}
      onPointerMove={onPointerMove}
      onPointerUp={onPointerUp}
      onPointerCancel={onPointerUp}
    >
      <svg className="mk-overlay__ink" width={width} height={height} aria-hidden="true">
        {items.map((item) => {
          if (item.kind === "highlight") {
            return <rect key={item.id} data-kind="highlight" {...px(item)} x={item.nx * width} y={item.ny * height} fill={item.color} fillOpacity={HIGHLIGHT_OPACITY} />;
          }
          if (item.kind === "pen") {
            return (
              <polyline
                key={item.id}
                data-kind="pen"
                points={polylinePoints(item.pts, width, height)}
                fill="none"
                stroke={item.color}
                strokeWidth={PEN_WIDTH_PT * scale}
                strokeLinecap="round"
                strokeLinejoin="round"
              />
            );
          }
          return null;
        })}
        {band && (
          <rect
            data-kind="band"
            x={band.nx * width}
            y={band.ny * height}
            width={band.nw * width}
            height={band.nh * height}
            fill={pens.tool === "box" ? "#000000" : pens.highlightColour}
            fillOpacity={pens.tool === "box" ? BOX_BAND_OPACITY : BAND_OPACITY}
          />
        )}
        <g ref={liveLayer} data-kind="live-pen" />
      </svg>
      {items.map((item) =>
        item.kind === "box" || item.kind === "image" ? (
          <RectMark key={item.id} item={item} style={px(item)} selected={item.id === selectedId} dispatch={dispatch} />
        ) : item.kind === "text" ? (
          <TextMark key={item.id} item={item} width={width} height={height} scale={scale} focus={item.id === focusId} dispatch={dispatch} />
        ) : null,
      )}
    </div>
  );
});

function RectMark({ item, style, selected, dispatch }: { item: RectItem; style: React.CSSProperties; selected: boolean; dispatch: Dispatch<EditorAction> }) {
  return (
    <div className={`mk-rect mk-rect--${item.kind}${selected ? " is-selected" : ""}`} data-item={item.id} style={style}>
      {item.kind === "image" && <img className="mk-rect__image" src={item.dataUrl} alt="Signature" draggable={false} />}
      {selected && (
        <>
          {CORNERS.map((corner) => (
            <span key={corner} className={`mk-handle mk-handle--${corner}`} data-corner={corner} />
          ))}
          <button
            type="button"
            className="mk-remove"
            title="Remove (Delete)"
            aria-label="Remove (Delete)"
            onPointerDown={(event) => event.stopPropagation()}
            onClick={() => dispatch({ type: "remove", id: item.id })}
          >
            ✕
          </button>
        </>
      )}
    </div>
  );
}

function TextMark({ item, width, height, scale, focus, dispatch }: { item: TextItem; width: number; height: number; scale: number; focus: boolean; dispatch: Dispatch<EditorAction> }) {
  const input = useRef<HTMLInputElement>(null);
  useEffect(() => {
    if (focus) input.current?.focus();
  }, [focus]);
  return (
    <input
      ref={input}
      className="mk-text"
      aria-label="Text"
      value={item.text}
      spellCheck={false}
      style={{
        left: item.nx * width,
        top: item.ny * height,
        color: item.color,
        fontFamily: familyCss(item.family),
        fontSize: item.size * scale,
        width: `calc(${Math.max(2, [...item.text].length + 1)}ch + 8px)`,
      }}
      onChange={(event) => dispatch({ type: "text", id: item.id, text: event.target.value })}
      onFocus={() => dispatch({ type: "focus-text", id: item.id })}
      onBlur={() => dispatch({ type: "blur-text", id: item.id })}
      onKeyDown={(event) => {
        if (event.key === "Escape" || event.key === "Enter") {
          event.preventDefault();
          event.currentTarget.blur();
        }
      }}
    />
  );
}
