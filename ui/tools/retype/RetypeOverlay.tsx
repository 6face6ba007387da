import { memo, useEffect, useRef, type KeyboardEvent, type PointerEvent, type ReactNode } from "react";
import { readableColour } from "./contrast";
import { screenFont, type GlyphSet } from "./glyphs";
import type { LayoutPage, LayoutWord } from "./layoutTypes";
import type { LoadedFonts } from "./loadedFonts";
import { wordBoxLabel } from "./retypeTexts";
import { editedOnPage, editKey, inDrag, isChanged, wordAt, wordBox, type Drag, type Edits, type Selection } from "./wordEdits";

/** Above this many words on a page, unchanged words are outlined on a canvas instead of each getting an element. */
export const WORD_ELEMENT_LIMIT = 2500;

export interface WordGestures {
  onPress: (page: number, index: number) => void;
  onEnter: (page: number, index: number) => void;
  onLine: (page: number, index: number) => void;
  onChoose: (page: number, index: number) => void;
}

export interface RetypeOverlayProps {
  page: number;
  width: number;
  height: number;
  layoutPage: LayoutPage;
  edits: Edits;
  drag: Drag | null;
  selection: Selection | null;
  fonts: LoadedFonts;
  glyphs: ReadonlyMap<string, GlyphSet | null>;
  gestures: WordGestures;
  /** The edit field, when the selection is on this page. */
  field: ReactNode;
}

function WordBox({ page, index, word, scale, text, bg, changed, tinted, fonts, glyphs, gestures }: {
  page: number;
  index: number;
  word: LayoutWord;
  scale: number;
  text: string;
  bg: string | null;
  changed: boolean;
  tinted: boolean;
  fonts: LoadedFonts;
  glyphs: ReadonlyMap<string, GlyphSet | null>;
  gestures: WordGestures;
}) {
  const box = wordBox(word, scale);
  const style: React.CSSProperties = { left: box.left, top: box.top, width: box.width, height: box.height };
  if (changed) {
    const background = bg ?? "#ffffff";
    const font = screenFont(fonts.get(word.font), glyphs.get(word.font), text);
    Object.assign(style, {
      minWidth: box.width,
      width: "auto",
      background,
      color: readableColour(word.color, background),
      fontFamily: font.family,
      fontWeight: font.weight,
      fontStyle: font.style,
      fontSize: word.size * scale,
      lineHeight: `${box.height}px`,
    });
  }
  const onKeyDown = (event: KeyboardEvent) => {
    if (event.key === "Enter" || event.key === " ") {
      event.preventDefault();
      gestures.onChoose(page, index);
    }
  };
  return (
    <span
      role="button"
      tabIndex={0}
      data-word={index}
      aria-label={wordBoxLabel(text)}
      className={`rt-word${changed ? " rt-word--changed" : ""}${tinted ? " is-dragged" : ""}`}
      style={style}
      onKeyDown={onKeyDown}
    >
      {changed ? text : null}
    </span>
  );
}

/** Outlines of every word of a crowded page on one canvas, drawn once per size. */
function WordOutlines({ words, scale, width, height }: { words: readonly LayoutWord[]; scale: number; width: number; height: number }) {
  const canvas = useRef<HTMLCanvasElement>(null);
  useEffect(() => {
    const context = canvas.current?.getContext("2d");
    if (!context) return;
    context.clearRect(0, 0, width, height);
    context.beginPath();
    for (const word of words) {
      const box = wordBox(word, scale);
      context.rect(box.left + 0.5, box.top + 0.5, box.width, box.height);
    }
    context.strokeStyle = "rgba(37, 99, 235, 0.35)";
    context.lineWidth = 1;
    context.stroke();
  }, [words, scale, width, height]);
  return <canvas ref={canvas} className="rt-outlines" width={Math.ceil(width)} height={Math.ceil(height)} aria-hidden="true" />;
}

/**
 * The words that get an element: all of an ordinary page; of a crowded one only the changed
 * and the dragged words (the canvas outlines the rest), never more than the limit. Never the
 * words under the edit field.
 */
export function shownWords(words: readonly LayoutWord[], page: number, edits: Edits, drag: Drag | null, editing: Selection | null): number[] {
  const editingWord = (i: number) => editing !== null && i >= editing.from && i <= editing.to;
  if (words.length <= WORD_ELEMENT_LIMIT) {
    const all: number[] = [];
    for (let i = 0; i < words.length; i++) if (!editingWord(i)) all.push(i);
    return all;
  }
  const chosen = new Set<number>();
  for (const i of editedOnPage(edits, page)) if (i < words.length && isChanged(words[i], edits.get(editKey(page, i)))) chosen.add(i);
  if (drag?.page === page) {
    const last = Math.min(Math.max(drag.anchor, drag.head), Math.min(drag.anchor, drag.head) + WORD_ELEMENT_LIMIT);
    for (let i = Math.min(drag.anchor, drag.head); i <= last; i++) chosen.add(i);
  }
  return [...chosen]
    .filter((i) => !editingWord(i))
    .sort((a, b) => a - b)
    .slice(0, WORD_ELEMENT_LIMIT);
}

/** The word boxes of one mounted page, and the edit field when the selection is here. */
export const RetypeOverlay = memo(function RetypeOverlay({ page, width, height, layoutPage, edits, drag, selection, fonts, glyphs, gestures, field }: RetypeOverlayProps) {
  const scale = width / layoutPage.width;
  const words = layoutPage.words;
  const crowded = words.length > WORD_ELEMENT_LIMIT;
  const editing = selection?.page === page ? selection : null;

  const indexAt = (event: PointerEvent | React.MouseEvent): number => {
    const target = (event.target as HTMLElement).closest<HTMLElement>("[data-word]");
    if (target) return Number(target.dataset.word);
    if (!crowded) return -1;
    const bounds = event.currentTarget.getBoundingClientRect();
    return wordAt(words, scale, event.clientX - bounds.left, event.clientY - bounds.top);
  };

  const shown = shownWords(words, page, edits, drag, editing);

  return (
    <div
      className="rt-overlay"
      onPointerDown={(event) => {
        if (event.button !== 0) return;
        const index = indexAt(event);
        if (index >= 0) {
          event.preventDefault();
          gestures.onPress(page, index);
        }
      }}
      onPointerMove={(event) => {
        if (drag?.page !== page || (event.buttons & 1) === 0) return;
        const index = indexAt(event);
        if (index >= 0 && index !== drag.head) gestures.onEnter(page, index);
      }}
      onDoubleClick={(event) => {
        // The second click of a double-click lands on the field the first one opened.
        const onField = (event.target as HTMLElement).closest(".rt-field") !== null;
        const index = onField && editing ? editing.from : indexAt(event);
        if (index >= 0) gestures.onLine(page, index);
      }}
    >
      {crowded && <WordOutlines words={words} scale={scale} width={width} height={height} />}
      {shown.map((index) => {
        const edit = edits.get(editKey(page, index));
        const word = words[index];
        const text = edit?.text ?? word.text;
        return (
          <WordBox
            key={index}
            page={page}
            index={index}
            word={word}
            scale={scale}
            text={text}
            bg={edit?.bg ?? null}
            changed={isChanged(word, edit)}
            tinted={inDrag(drag, page, index)}
            fonts={fonts}
            glyphs={glyphs}
            gestures={gestures}
          />
        );
      })}
      {editing && field}
    </div>
  );
});
