import type { Scheduler } from "../../workspace/find/scheduler";
import { speechChunks, utteranceDeadlineMs } from "./speechChunks";

export type Speed = 0.75 | 1 | 1.5;

/** The platform's speech synthesiser, one utterance at a time. */
export interface Synthesiser {
  /** Starts speaking; exactly one of the callbacks is expected, once. */
  speak(text: string, rate: number, events: { onEnd: () => void; onError: () => void }): void;
  pause(): void;
  resume(): void;
  cancel(): void;
}

export interface PlayerState {
  playing: boolean;
  paused: boolean;
  speed: Speed;
  /** Zero-based: the page whose text was last started. */
  current: number;
}

/**
 * Between an utterance's end and the next one: a synthesiser handed a new utterance at the
 * very moment the last one ended can leave it stuck for good.
 */
export const PAUSE_AFTER_END_MS = 1000;

export interface PlayerHooks {
  onState: (state: PlayerState) => void;
  /** A page starts being read: the viewer scrolls to it. */
  onPage: (page: number) => void;
}

/**
 * Reads page texts aloud, page after page from the current one, skipping pages without text.
 * Each page is spoken in utterances of whole sentences, strictly one after another, at the
 * speed chosen when the page started. An utterance that fails, or that neither ends nor fails
 * in far longer than it should take, ends playback; Play then resumes at that page.
 */
export class ReadAloudPlayer {
  private state: PlayerState = { playing: false, paused: false, speed: 1, current: 0 };
  private texts: readonly string[] = [];
  /** Tells this playback from an earlier one: events of a stopped playback are ignored. */
  private run = 0;
  private timer: unknown = null;
  /** The running utterance's watchdog, kept to start it again after a pause. */
  private watchdog: { ms: number; fire: () => void } | null = null;
  /** The next utterance while waiting after an end. */
  private gapNext: (() => void) | null = null;
  /** What to do on resume when the pause fell between two utterances. */
  private onResume: (() => void) | null = null;

  constructor(
    private readonly synth: Synthesiser,
    private readonly timers: Scheduler,
    private readonly hooks: PlayerHooks,
  ) {}

  get snapshot(): PlayerState {
    return this.state;
  }

  setTexts(texts: readonly string[]): void {
    this.stop();
    this.texts = texts;
    this.update({ current: Math.min(this.state.current, Math.max(0, texts.length - 1)) });
  }

  play(): void {
    this.halt();
    const run = this.run;
    const pages = this.texts.flatMap((text, page) => (page >= this.state.current && text.trim() !== "" ? [page] : []));
    if (pages.length === 0) {
      this.update({ playing: false, paused: false });
      return;
    }
    this.update({ playing: true, paused: false });
    this.startPage(run, pages, 0);
  }

  togglePause(): void {
    if (!this.state.playing) return;
    if (this.state.paused) {
      this.synth.resume();
      this.update({ paused: false });
      const next = this.onResume;
      this.onResume = null;
      if (next) next();
      else if (this.watchdog) this.arm(this.watchdog.ms, this.watchdog.fire);
    } else {
      this.synth.pause();
      this.clearTimer();
      // Paused between two utterances: the next one waits for resume.
      if (this.gapNext) this.onResume = this.gapNext;
      this.gapNext = null;
      this.update({ paused: true });
    }
  }

  stop(): void {
    this.halt();
    this.update({ playing: false, paused: false });
  }

  setSpeed(speed: Speed): void {
    this.update({ speed });
  }

  dispose(): void {
    this.halt();
  }

  /** Ends whatever plays now, without telling anyone. */
  private halt(): void {
    this.run += 1;
    this.clearTimer();
    this.watchdog = null;
    this.gapNext = null;
    this.onResume = null;
    this.synth.cancel();
  }

  private update(change: Partial<PlayerState>): void {
    const next = { ...this.state, ...change };
    const same = (Object.keys(next) as (keyof PlayerState)[]).every((key) => next[key] === this.state[key]);
    if (same) return;
    this.state = next;
    this.hooks.onState(next);
  }

  private arm(ms: number, fire: () => void): void {
    this.clearTimer();
    this.timer = this.timers.schedule(() => {
      this.timer = null;
      fire();
    }, ms);
  }

  private clearTimer(): void {
    if (this.timer !== null) this.timers.cancel(this.timer);
    this.timer = null;
  }

  private startPage(run: number, pages: number[], k: number): void {
    if (run !== this.run) return;
    if (k >= pages.length) {
      this.update({ playing: false, paused: false });
      return;
    }
    const page = pages[k]!;
    this.update({ current: page });
    this.hooks.onPage(page);
    const rate = this.state.speed;
    this.speakChunk(run, speechChunks(this.texts[page]!), 0, rate, () => this.startPage(run, pages, k + 1));
  }

  private speakChunk(run: number, chunks: string[], j: number, rate: number, afterPage: () => void): void {
    if (run !== this.run) return;
    if (j >= chunks.length) {
      afterPage();
      return;
    }
    const text = chunks[j]!;
    let settled = false;
    const fail = () => {
      if (settled || run !== this.run) return;
      settled = true;
      this.stop();
    };
    this.watchdog = { ms: utteranceDeadlineMs(text, rate), fire: fail };
    this.arm(this.watchdog.ms, fail);
    this.synth.speak(text, rate, {
      onError: fail,
      onEnd: () => {
        if (settled || run !== this.run) return;
        settled = true;
        this.watchdog = null;
        const next = () => this.speakChunk(run, chunks, j + 1, rate, afterPage);
        this.gapNext = next;
        this.arm(PAUSE_AFTER_END_MS, () => {
          this.gapNext = null;
          next();
        });
      },
    });
  }
}
