import { useEffect, useMemo, useRef, useState } from "react";
import { timerScheduler } from "../../workspace/find/scheduler";
import { ReadAloudPlayer, type PlayerState } from "./player";
import { hasVoices, platformSpeech, webSynthesiser } from "./webSpeech";

export type SpeechSupport = "checking" | "available" | "unavailable";

/** Whether this system can speak, found out once per panel. */
export function useSpeechSupport(): SpeechSupport {
  const [support, setSupport] = useState<SpeechSupport>(() => (platformSpeech() ? "checking" : "unavailable"));
  useEffect(() => {
    const speech = platformSpeech();
    if (!speech) return;
    let live = true;
    void hasVoices(speech).then((yes) => {
      if (live) setSupport(yes ? "available" : "unavailable");
    });
    return () => {
      live = false;
    };
  }, []);
  return support;
}

/**
 * A player over the platform's speech for these page texts (null while they are not ready).
 * Speech is cancelled when the texts change and when the panel goes.
 */
export function useReadAloud(texts: readonly string[] | null, showPage: (page: number) => void, enabled: boolean) {
  const showPageRef = useRef(showPage);
  showPageRef.current = showPage;
  const [state, setState] = useState<PlayerState>({ playing: false, paused: false, speed: 1, current: 0 });
  const player = useMemo(() => {
    const speech = enabled ? platformSpeech() : null;
    if (!speech) return null;
    return new ReadAloudPlayer(webSynthesiser(speech), timerScheduler, {
      onState: setState,
      onPage: (page) => showPageRef.current(page),
    });
  }, [enabled]);
  useEffect(() => () => player?.dispose(), [player]);
  useEffect(() => {
    if (player && texts) player.setTexts(texts);
  }, [player, texts]);
  return { state, player };
}
