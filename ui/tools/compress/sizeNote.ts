import { formatSize } from "../../workspace/tool-kit";

/** What the dock says after a run: the size before and after, and plainly when it grew. */
export function sizeNote(before: number, after: number): { kind: "ok" | "warn"; text: string } {
  const sizes = `${formatSize(before)} → ${formatSize(after)}`;
  if (after > before) return { kind: "warn", text: `${sizes}: the result is larger than the original. Undo brings the original back.` };
  return { kind: "ok", text: sizes };
}
