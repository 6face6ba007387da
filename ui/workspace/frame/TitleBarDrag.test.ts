import { describe, expect, it } from "vitest";
import { createDragGesture, dragThresholdPx } from "./TitleBarDrag";

describe("title bar drag gesture", () => {
  it.each([
    ["a click without travel", [[0, 0]], [false]],
    ["travel below the threshold", [[2, 2], [3, 0]], [false, false]],
    ["travel to the threshold", [[dragThresholdPx, 0]], [true]],
    ["a diagonal past the threshold, then more travel", [[1, 1], [3, 3], [20, 20]], [false, true, false]],
    ["travel back after passing", [[0, 10], [0, 0]], [true, false]],
  ])("%s", (_label, moves, starts) => {
    const gesture = createDragGesture();
    gesture.press(100, 50);
    expect(moves.map(([dx, dy]) => gesture.move(100 + dx, 50 + dy))).toEqual(starts);
  });

  it("does nothing for moves without a press, or after the release", () => {
    const gesture = createDragGesture();
    expect(gesture.move(500, 500)).toBe(false);
    gesture.press(0, 0);
    gesture.release();
    expect(gesture.move(50, 50)).toBe(false);
  });

  it("starts again on the next press", () => {
    const gesture = createDragGesture(4);
    gesture.press(0, 0);
    expect(gesture.move(10, 0)).toBe(true);
    gesture.press(10, 0);
    expect(gesture.move(10, 5)).toBe(true);
  });
});
