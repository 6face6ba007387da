import { describe, expect, test } from "vitest";
import type { FormFieldEntry } from "./formEntries";
import { fieldLabel, withChecked, withValue } from "./formPaneState";

const entries: FormFieldEntry[] = [
  { name: "name", kind: "text", value: "" },
  { name: "", kind: "checkbox", checked: false },
  { name: "country", kind: "choice", options: ["A", "B"], value: "" },
];

describe("fill form pane", () => {
  test("a field without a name is labelled by its position", () => {
    expect(entries.map(fieldLabel)).toEqual(["name", "Field 2", "country"]);
  });

  test("edits land on their own entry and kind, leaving the list they came from as it was", () => {
    const edited = withChecked(withValue(withValue(entries, 0, "Ada"), 2, "B"), 1, true);
    expect(edited).toEqual([
      { name: "name", kind: "text", value: "Ada" },
      { name: "", kind: "checkbox", checked: true },
      { name: "country", kind: "choice", options: ["A", "B"], value: "B" },
    ]);
    expect(withValue(entries, 1, "x")[1]).toEqual(entries[1]);
    expect(withChecked(entries, 0, true)[0]).toEqual(entries[0]);
    expect(entries[0]).toEqual({ name: "name", kind: "text", value: "" });
  });
});
