import { type PointerEvent, type ReactNode, useEffect, useRef, useState } from "react";
import { isWindowMaximized, minimizeWindow, requestWindowClose, startWindowDrag, toggleMaximizeWindow } from "../../host";
import { createDragGesture } from "./TitleBarDrag";
import { CloseGlyph, MaximizeGlyph, MinimizeGlyph, SettingsGlyph } from "./TitleBarIcons";
import { TitleBarMark } from "./TitleBarMark";
import "./TitleBar.css";

interface TitleBarProps {
  /** Status shown before the settings button (the offline badge, the account area). */
  status?: ReactNode;
  /** Opens the settings panel; without it the title bar has no settings button. */
  onOpenSettings?: () => void;
}

function reportFailure(what: string) {
  return (error: unknown) => console.error(`[handled error] ${what}`, error);
}

function useWindowMaximized(): boolean {
  const [maximized, setMaximized] = useState(false);
  useEffect(() => {
    let live = true;
    let timer: ReturnType<typeof setTimeout> | undefined;
    const refresh = () => {
      isWindowMaximized()
        .then((value) => live && setMaximized(value))
        .catch(() => undefined);
    };
    // A resize by hand fires many events; ask the host once it has settled.
    const onResize = () => {
      clearTimeout(timer);
      timer = setTimeout(refresh, 150);
    };
    refresh();
    window.addEventListener("resize", onResize);
    return () => {
      live = false;
      clearTimeout(timer);
      window.removeEventListener("resize", onResize);
    };
  }, []);
  return maximized;
}

function DragRegion() {
  const gesture = useRef(createDragGesture());

  const onPointerDown = (event: PointerEvent<HTMLDivElement>) => {
    if (event.button !== 0) return;
    gesture.current.press(event.clientX, event.clientY);
    try {
      // Keeps the moves coming when a quick flick leaves the region before the threshold.
      event.currentTarget.setPointerCapture(event.pointerId);
    } catch {
      // Without capture the gesture still works for slower moves.
    }
  };
  const onPointerMove = (event: PointerEvent<HTMLDivElement>) => {
    if (gesture.current.move(event.clientX, event.clientY)) {
      startWindowDrag().catch(reportFailure("could not start moving the window"));
    }
  };
  const release = () => gesture.current.release();

  return (
    <div
      className="title-bar__drag"
      data-drag-region=""
      onPointerDown={onPointerDown}
      onPointerMove={onPointerMove}
      onPointerUp={release}
      onPointerCancel={release}
      onLostPointerCapture={release}
      onDoubleClick={() => toggleMaximizeWindow().catch(reportFailure("could not maximise the window"))}
    />
  );
}

export function TitleBar({ status, onOpenSettings }: TitleBarProps) {
  const maximized = useWindowMaximized();
  return (
    <header className="title-bar">
      <div className="title-bar__identity">
        <TitleBarMark />
        <span className="title-bar__name">Quillet PDF</span>
      </div>
      <DragRegion />
      {status}
      {onOpenSettings && (
        <button type="button" className="title-bar__tool" title="Settings" aria-label="Settings" onClick={onOpenSettings}>
          <SettingsGlyph />
        </button>
      )}
      <div className="title-bar__window-buttons">
        <button
          type="button"
          className="title-bar__window-button"
          title="Minimize"
          aria-label="Minimize"
          onClick={() => minimizeWindow().catch(reportFailure("could not minimise the window"))}
        >
          <MinimizeGlyph />
        </button>
        <button
          type="button"
          className="title-bar__window-button"
          title="Maximize"
          aria-label="Maximize"
          onClick={() => toggleMaximizeWindow().catch(reportFailure("could not maximise the window"))}
        >
          <MaximizeGlyph maximized={maximized} />
        </button>
        <button
          type="button"
          className="title-bar__window-button title-bar__window-button--close"
          title="Close"
          aria-label="Close"
          onClick={() => requestWindowClose().catch(reportFailure("could not ask the window to close"))}
        >
          <CloseGlyph />
        </button>
      </div>
    </header>
  );
}
