import type { Synthesiser } from "./player";

/** The web view's speech synthesis, or null where the platform has none. */
export function platformSpeech(): SpeechSynthesis | null {
  if (typeof window === "undefined" || !("speechSynthesis" in window) || typeof SpeechSynthesisUtterance === "undefined") return null;
  return window.speechSynthesis;
}

/**
 * Whether the platform can speak: a synthesiser with at least one voice. Voices may arrive a
 * moment after start-up, so an empty list is asked again when it changes or after `waitMs`.
 */
export function hasVoices(speech: SpeechSynthesis, waitMs = 1500): Promise<boolean> {
  if (speech.getVoices().length > 0) return Promise.resolve(true);
  return new Promise((resolve) => {
    const done = () => {
      speech.removeEventListener("voiceschanged", check);
      clearTimeout(timer);
      resolve(speech.getVoices().length > 0);
    };
    const check = () => {
      if (speech.getVoices().length > 0) done();
    };
    const timer = setTimeout(done, waitMs);
    speech.addEventListener("voiceschanged", check);
  });
}

/** The player's synthesiser over the Web Speech API, with the platform's default voice. */
export function webSynthesiser(speech: SpeechSynthesis): Synthesiser {
  // Held until they settle: an utterance nothing refers to may be collected before its events.
  const live = new Set<SpeechSynthesisUtterance>();
  return {
    speak(text, rate, events) {
      const utterance = new SpeechSynthesisUtterance(text);
      utterance.rate = rate;
      live.add(utterance);
      utterance.onend = () => {
        live.delete(utterance);
        events.onEnd();
      };
      utterance.onerror = () => {
        live.delete(utterance);
        events.onError();
      };
      speech.speak(utterance);
    },
    pause: () => speech.pause(),
    resume: () => speech.resume(),
    cancel: () => speech.cancel(),
  };
}
