import { useCallback, useEffect, useMemo, useRef, useState } from "react";
import { useAuth } from "../../cloud/auth-context";
import { cloudServices } from "../../cloud/cloud-services";
import { useSignInPrompt } from "../../cloud/sign-in/sign-in-prompt";
import { useOnline } from "../../cloud/use-online";
import { useDocument } from "../../workspace/documents";
import { errorText } from "../../workspace/errors";
import { useBusy } from "../../workspace/tool-kit";
import type { PageRequest } from "../../workspace/viewer/page-request";
import { PageViewer } from "../../workspace/viewer/PageViewer";
import { applyTextEdits } from "./applyTextEdits";
import { sampleBackground } from "./backgroundSample";
import { readableColour } from "./contrast";
import { EditField, type FieldMove } from "./EditField";
import { screenFont, type ScreenFont } from "./glyphs";
import { registerWithDocument } from "./loadedFonts";
import { SAVE_EDITS_FAILED } from "./retypeTexts";
import { RetypeDock } from "./RetypeDock";
import { RetypeOverlay, type WordGestures } from "./RetypeOverlay";
import { textEditsFor, type MeasureText } from "./saveEdits";
import { useEditLayout } from "./useEditLayout";
import { usePagePixels } from "./usePagePixels";
import {
  applyEdit,
  changedCount,
  dragSelection,
  fieldBox,
  fieldValue,
  joinAfter,
  joinBefore,
  lineAround,
  neighbourWord,
  type Drag,
  type Edits,
  type Selection,
  type WordEdit,
} from "./wordEdits";
import "../shared-ui/page-tools.css";
import "../markup/markup.css";
import "./retype.css";

export interface RetypeEditorProps {
  zoom: number;
  scrollToPage: PageRequest | null;
  onPageChange: (index: number) => void;
  onPageCount: (count: number) => void;
  onClose: () => void;
  /** Hands over to the markup editor in mode "edit". */
  onMarkup: () => void;
}

const NO_EDITS: Edits = new Map();

let measuring: CanvasRenderingContext2D | null | undefined;

/** A text's width in a screen font at a size, as the web view lays it out. */
function measureText(font: ScreenFont, size: number, text: string): number {
  measuring ??= document.createElement("canvas").getContext("2d");
  if (!measuring) return 0;
  measuring.font = `${font.style} ${font.weight} ${size}px ${font.family}`;
  return measuring.measureText(text).width;
}

/** The retype view: the pages with every word boxed, and the dock. */
export function RetypeEditor({ zoom, scrollToPage, onPageChange, onPageCount, onClose, onMarkup }: RetypeEditorProps) {
  const { doc, replace } = useDocument();
  const { user, ready } = useAuth();
  const online = useOnline();
  const { askToSignIn } = useSignInPrompt();
  const deps = useMemo(() => ({ client: cloudServices().client, register: registerWithDocument, onSignInRequired: askToSignIn }), [askToSignIn]);
  const wanted = !!doc && !doc.encrypted && !!user && online;
  const source = useMemo(() => (doc ? { bytes: doc.bytes, name: doc.name, rev: doc.rev } : null), [doc?.rev]);
  const layoutState = useEditLayout(source, wanted, user ? JSON.stringify(user) : null, deps);
  const layout = layoutState.status === "ready" ? layoutState : null;

  const [edits, setEdits] = useState<Edits>(NO_EDITS);
  const [selection, setSelection] = useState<Selection | null>(null);
  const [drag, setDrag] = useState<Drag | null>(null);
  const [caret, setCaret] = useState<number | null>(null);
  const [error, setError] = useState<string | null>(null);
  const [saving, runSaving] = useBusy();
  const pixels = usePagePixels(doc?.renderer ?? null, layoutState);
  // The selection the field on screen belongs to, so a field that goes away does not end the next one.
  const current = useRef<Selection | null>(null);
  current.current = selection;

  // New bytes start from nothing; a layout read again for the same bytes (the connection came
  // back, someone signed in) keeps the edits, which name the same words.
  useEffect(() => {
    setEdits(NO_EDITS);
    setError(null);
  }, [doc?.rev]);
  useEffect(() => {
    setSelection(null);
    setDrag(null);
  }, [layoutState]);

  const select = useCallback(
    (next: Selection | null, caretAt: number | null = null) => {
      current.current = next;
      setSelection(next);
      setCaret(caretAt);
      if (next) pixels.load(next.page);
    },
    [pixels.load],
  );

  // Releasing the pointer anywhere ends a drag.
  useEffect(() => {
    if (!drag) return;
    const release = () => {
      select(dragSelection(drag));
      setDrag(null);
    };
    window.addEventListener("pointerup", release);
    return () => window.removeEventListener("pointerup", release);
  }, [drag, select]);

  const gestures: WordGestures = useMemo(
    () => ({
      onPress: (page, index) => setDrag({ page, anchor: index, head: index }),
      onEnter: (page, index) => setDrag((now) => (now && now.page === page ? { ...now, head: index } : now)),
      onLine: (page, index) => {
        const words = layout?.layout.pages[page]?.words;
        if (words) select(lineAround(words, page, index));
      },
      onChoose: (page, index) => select({ page, from: index, to: index }),
    }),
    [layout, select],
  );

  const renderOverlay = useCallback(
    (index: number, width: number, height: number) => {
      const layoutPage = layout?.layout.pages[index];
      if (!layout || !layoutPage || layoutPage.words.length === 0 || !online) return null;
      let field = null;
      if (selection?.page === index) {
        const words = layoutPage.words;
        const scale = width / layoutPage.width;
        const first = words[selection.from];
        const value = fieldValue(words, edits, selection);
        const sample = (box: Parameters<typeof sampleBackground>[2]) => sampleBackground(pixels.pixels(index), layoutPage.width, box);
        const onMove = (move: FieldMove) => {
          const next = neighbourWord(words.length, selection, move === "next" ? 1 : -1);
          if (!next) return;
          const nextText = fieldValue(words, edits, next);
          select(next, move === "next" ? 0 : nextText.length);
        };
        field = (
          <EditField
            key={`${selection.page}:${selection.from}:${selection.to}`}
            box={fieldBox(words, selection, scale)}
            font={screenFont(layout.fonts.get(first.font), layout.glyphs.get(first.font), value)}
            size={first.size * scale}
            colour={readableColour(first.color, "#ffffff")}
            value={value}
            caret={caret}
            onChange={(text) => setEdits((now) => applyEdit(now, words, selection, text, sample))}
            onEnd={() => {
              if (current.current === selection) select(null);
            }}
            onMove={onMove}
            onJoin={(side, text) => {
              const join = side === "before" ? joinBefore(words, edits, selection, text) : joinAfter(words, edits, selection, text);
              if (!join) return false;
              setEdits((now) => applyEdit(now, words, join.selection, join.text, sample));
              select(join.selection, join.caret);
              return true;
            }}
          />
        );
      }
      return (
        <RetypeOverlay
          page={index}
          width={width}
          height={height}
          layoutPage={layoutPage}
          edits={edits}
          drag={drag}
          selection={selection}
          fonts={layout.fonts}
          glyphs={layout.glyphs}
          gestures={gestures}
          field={field}
        />
      );
    },
    // pixels.version: a page's pixels arriving lets the next keystroke sample them.
    [layout, online, selection, edits, drag, caret, gestures, select, pixels.version],
  );

  if (!doc) return null;
  const changed = changedCount(layout?.layout ?? null, edits);

  const save = async () => {
    if (!layout || changed === 0) return;
    setError(null);
    try {
      await runSaving(async () => {
        const { fonts, glyphs } = layout;
        // Words typed before their page's pixels arrived are sampled now, rather than patched in white.
        const sampled = new Map<string, WordEdit>();
        for (const [key, edit] of edits) {
          const [page, index] = key.split(":").map(Number);
          const layoutPage = layout.layout.pages[page];
          const word = layoutPage?.words[index];
          const bg = edit.bg ?? (word ? sampleBackground(pixels.pixels(page), layoutPage.width, { ...word, x1: edit.x1 ?? word.x1 }) : null);
          sampled.set(key, { ...edit, bg });
        }
        const measure: MeasureText = (word, text) => measureText(screenFont(fonts.get(word.font), glyphs.get(word.font), text), word.size, text);
        const list = textEditsFor(layout.layout, sampled, measure);
        if (list.length === 0) return;
        await replace(await applyTextEdits(doc.bytes, list, fonts));
      });
    } catch (caught) {
      setError(errorText(caught, SAVE_EDITS_FAILED));
    }
  };

  return (
    <div className="mk-editor">
      <div className="mk-editor__pages">
        <PageViewer
          key={doc.id}
          doc={doc}
          zoom={zoom}
          scrollToPage={scrollToPage}
          onPageChange={onPageChange}
          onPageCount={onPageCount}
          renderOverlay={layout && online ? renderOverlay : undefined}
        />
      </div>
      <div className="mk-editor__dock">
        <RetypeDock
          signedIn={!!user}
          ready={ready}
          online={online}
          encrypted={doc.encrypted}
          layout={layoutState}
          changed={changed}
          saving={saving}
          error={error}
          onSave={save}
          onClose={onClose}
          onMarkup={onMarkup}
          onSignIn={askToSignIn}
        />
      </div>
    </div>
  );
}
