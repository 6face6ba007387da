import { beforeEach, describe, expect, test } from "vitest";
import type { Scheduler } from "../../workspace/find/scheduler";
import { PAUSE_AFTER_END_MS, ReadAloudPlayer, type PlayerState, type Synthesiser } from "./player";

/** Timers that move only when the test says so. */
class ManualClock implements Scheduler {
  now = 0;
  private timers = new Map<number, { at: number; run: () => void }>();
  private next = 1;
  schedule(run: () => void, delayMs: number): unknown {
    const id = this.next++;
    this.timers.set(id, { at: this.now + delayMs, run });
    return id;
  }
  cancel(handle: unknown): void {
    this.timers.delete(handle as number);
  }
  advance(ms: number): void {
    const until = this.now + ms;
    for (;;) {
      const due = [...this.timers.entries()].filter(([, t]) => t.at <= until).sort((a, b) => a[1].at - b[1].at)[0];
      if (!due) break;
      this.timers.delete(due[0]);
      this.now = due[1].at;
      due[1].run();
    }
    this.now = until;
  }
}

interface Spoken {
  text: string;
  rate: number;
  end: () => void;
  fail: () => void;
}

/** A synthesiser that speaks only when told: the test ends or fails each utterance itself. */
class FakeSynth implements Synthesiser {
  spoken: Spoken[] = [];
  calls: string[] = [];
  /** Utterances handed over and not yet ended or failed. */
  active = 0;
  maxActive = 0;
  speak(text: string, rate: number, events: { onEnd: () => void; onError: () => void }) {
    this.calls.push("speak");
    this.active += 1;
    this.maxActive = Math.max(this.maxActive, this.active);
    let open = true;
    const settle = (callback: () => void) => () => {
      if (open) this.active -= 1;
      open = false;
      callback();
    };
    this.spoken.push({ text, rate, end: settle(events.onEnd), fail: settle(events.onError) });
  }
  pause() {
    this.calls.push("pause");
  }
  resume() {
    this.calls.push("resume");
  }
  cancel() {
    this.calls.push("cancel");
    // As WebKit does: the utterance being spoken ends.
    const last = this.spoken.at(-1);
    if (this.active > 0 && last) last.end();
  }
  get last(): Spoken {
    return this.spoken.at(-1)!;
  }
}

let clock: ManualClock;
let synth: FakeSynth;
let pagesShown: number[];
let state: PlayerState;
let player: ReadAloudPlayer;

function make(texts: string[]) {
  clock = new ManualClock();
  synth = new FakeSynth();
  pagesShown = [];
  player = new ReadAloudPlayer(synth, clock, { onState: (s) => (state = s), onPage: (p) => pagesShown.push(p) });
  state = player.snapshot;
  player.setTexts(texts);
}

/** Ends the utterance being spoken and waits out the pause after it. */
function endCurrent() {
  synth.last.end();
  clock.advance(PAUSE_AFTER_END_MS);
}

const SIX = ["one", "", " \n ", "four", "five", "six"];

beforeEach(() => make(SIX));

describe("playing", () => {
  test("blank pages are skipped; the viewer follows each page read; playing ends after the last", () => {
    player.play();
    expect(state).toMatchObject({ playing: true, current: 0 });
    endCurrent();
    endCurrent();
    endCurrent();
    endCurrent();
    expect(synth.spoken.map((s) => s.text)).toEqual(["one", "four", "five", "six"]);
    expect(pagesShown).toEqual([0, 3, 4, 5]);
    expect(state).toMatchObject({ playing: false, paused: false, current: 5 });
    expect(synth.maxActive).toBe(1);
  });

  test("the next utterance waits for a pause after the end of the last", () => {
    player.play();
    synth.last.end();
    clock.advance(PAUSE_AFTER_END_MS - 1);
    expect(synth.spoken).toHaveLength(1);
    clock.advance(1);
    expect(synth.spoken.map((s) => s.text)).toEqual(["one", "four"]);
  });

  test("a document without text: Play does nothing", () => {
    make(["", "  ", "\n\n"]);
    player.play();
    expect([state.playing, synth.spoken.length, pagesShown]).toEqual([false, 0, []]);
  });

  test("stopping during page 5 and playing again starts again at page 5", () => {
    player.play();
    endCurrent();
    endCurrent();
    expect(state.current).toBe(4);
    player.stop();
    expect(state).toMatchObject({ playing: false, paused: false, current: 4 });
    // The synthesiser ends the cancelled utterance: nothing follows from it.
    clock.advance(60_000);
    expect(synth.spoken).toHaveLength(3);
    player.play();
    expect(synth.last.text).toBe("five");
    expect(pagesShown.at(-1)).toBe(4);
  });

  test("a speed chosen during a page applies from the next page", () => {
    player.play();
    endCurrent();
    player.setSpeed(1.5);
    expect(state.speed).toBe(1.5);
    endCurrent();
    player.setSpeed(0.75);
    endCurrent();
    expect(synth.spoken.map((s) => [s.text, s.rate])).toEqual([["one", 1], ["four", 1], ["five", 1.5], ["six", 0.75]]);
  });

  test("a long page is spoken in several utterances, one after another, and shown once", () => {
    const long = Array.from({ length: 100 }, (_, i) => `Sentence ${i} is here to be read aloud.`).join(" ");
    make([long, "after"]);
    player.play();
    while (synth.last.text !== "after") endCurrent();
    const chunks = synth.spoken.slice(0, -1);
    expect(chunks.length).toBeGreaterThan(1);
    expect(chunks.every((c) => c.text.length <= 1500)).toBe(true);
    expect(chunks.map((c) => c.text).join(" ")).toBe(long);
    expect(pagesShown).toEqual([0, 1]);
    expect(synth.maxActive).toBe(1);
  });
});

describe("failures", () => {
  test("an utterance that fails ends playback; Play continues from that page", () => {
    player.play();
    endCurrent();
    synth.last.fail();
    expect(state).toMatchObject({ playing: false, current: 3 });
    clock.advance(60_000);
    expect(synth.spoken).toHaveLength(2);
    player.play();
    expect(synth.last.text).toBe("four");
  });

  test("an utterance that neither ends nor fails is given up after its deadline", () => {
    player.play();
    clock.advance(15_000);
    expect(state.playing).toBe(true);
    clock.advance(10_000);
    expect(state.playing).toBe(false);
    expect(synth.calls.at(-1)).toBe("cancel");
    // A late end changes nothing.
    synth.spoken[0]!.end();
    clock.advance(PAUSE_AFTER_END_MS);
    expect(synth.spoken).toHaveLength(1);
  });
});

describe("pause and resume", () => {
  test("a paused utterance is not given up, however long the pause", () => {
    player.play();
    player.togglePause();
    expect(state).toMatchObject({ playing: true, paused: true });
    clock.advance(3_600_000);
    expect(state.playing).toBe(true);
    player.togglePause();
    expect(synth.calls.slice(-2)).toEqual(["pause", "resume"]);
    endCurrent();
    expect(synth.last.text).toBe("four");
  });

  test("paused between two utterances, the next waits for resume", () => {
    player.play();
    synth.last.end();
    player.togglePause();
    clock.advance(10 * PAUSE_AFTER_END_MS);
    expect(synth.spoken).toHaveLength(1);
    player.togglePause();
    expect(synth.last.text).toBe("four");
    expect(state).toMatchObject({ playing: true, paused: false, current: 3 });
  });

  test("pausing does nothing while nothing plays", () => {
    player.togglePause();
    expect([state.paused, synth.calls]).toEqual([false, ["cancel"]]);
  });
});
