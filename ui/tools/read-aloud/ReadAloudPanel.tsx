import { useDocument } from "../../workspace/documents";
import { Field, Note, SegmentedControl, type SegmentOption } from "../../workspace/tool-kit";
import type { DockProps } from "../registry";
import { DockShell } from "../shared-ui/DockShell";
import { usePageTexts } from "../reading/usePageTexts";
import type { Speed } from "./player";
import { useReadAloud, useSpeechSupport } from "./useReadAloud";

export const READ_ALOUD_FALLBACK = "Could not read this PDF aloud.";
export const NO_SPEECH = "Read aloud isn’t available on this system.";

const SPEEDS: readonly SegmentOption<"0.75" | "1" | "1.5">[] = [
  { value: "0.75", label: "Slow" },
  { value: "1", label: "Normal" },
  { value: "1.5", label: "Fast" },
];

/** The read aloud panel: reads the document page by page while the viewer follows. */
export function ReadAloudPanel({ onClose, showPage }: DockProps) {
  const { doc } = useDocument();
  const support = useSpeechSupport();
  const texts = usePageTexts(doc!.bytes, doc!.password, READ_ALOUD_FALLBACK);
  const ready = texts.status === "ready" ? texts.texts : null;
  const { state, player } = useReadAloud(ready, showPage, support === "available");

  const close = () => {
    player?.stop();
    onClose();
  };

  let body;
  if (support === "unavailable") body = <Note kind="error">{NO_SPEECH}</Note>;
  else if (texts.status === "failed") body = <Note kind="error">{texts.error}</Note>;
  else if (!ready || !player || support === "checking") body = <p className="pt-line">Preparing the text…</p>;
  else {
    body = (
      <>
        <p className="pt-line">Playback follows the page.</p>
        <Field label="Speed">
          <SegmentedControl
            label="Speed"
            value={String(state.speed) as "0.75" | "1" | "1.5"}
            options={SPEEDS}
            onChange={(value) => player.setSpeed(Number(value) as Speed)}
          />
        </Field>
        <div className="pt-row">
          {state.playing ? (
            <>
              <button type="button" className="tk-secondary" onClick={() => player.togglePause()}>
                {state.paused ? "▶ Resume" : "❚❚ Pause"}
              </button>
              <button type="button" className="tk-secondary" onClick={() => player.stop()}>
                ■ Stop
              </button>
            </>
          ) : (
            <button type="button" className="tk-primary" onClick={() => player.play()}>
              {state.current > 0 ? `▶ Play (from page ${state.current + 1})` : "▶ Play"}
            </button>
          )}
        </div>
        <p className="pt-fine">
          Reading page {state.current + 1} of {ready.length}.
        </p>
      </>
    );
  }

  return (
    <DockShell title="Read aloud" onClose={close}>
      {body}
    </DockShell>
  );
}
