// "Save as…" on the viewer's toolbar, answered in the system's save dialog as a user would.
import assert from "node:assert/strict";
import { existsSync, readFileSync } from "node:fs";
import { keysToDialog } from "./keyboard.mjs";

export const saveAsButton = `[...document.querySelectorAll(".viewer-toolbar__button")].find((b) => b.textContent === "Save as…")`;

/** Saves the active document to `target` and gives the bytes written there. */
export async function saveAsWithDialog(app, target) {
  // Right after a save the button says "Saved ✓" for a moment.
  await app.session.waitFor(`return !!${saveAsButton}`);
  await app.session.execute(`${saveAsButton}.click()`);
  await keysToDialog(app, "Save as", [{ key: "ctrl+a" }, { type: target }, { key: "Delete" }, { key: "Return" }]);
  // Saves land by rename, so the file appears whole or not at all.
  const deadline = Date.now() + 20000;
  while (!existsSync(target) && Date.now() < deadline) await new Promise((r) => setTimeout(r, 100));
  assert.ok(existsSync(target), `${target} was written`);
  return readFileSync(target);
}
