import { describe, expect, test } from "vitest";
import type { FormFieldEntry } from "./formEntries";
import { fieldLabel, withChecked, withValue } from "./formPaneState";

const entries: FormFieldEntry[] = [
  { name: "name", kind: "text", value: "" },
  { name: "", kind: "checkbox", checked: false },
  { name: "country", kind: "choice", options: [{ value: "a", label: "A" }, { value: "b", label: "B" }], value: "" },
  { name: "notes", kind: "unreadable" },
];

describe("fill form pane", () => {
  test("a field without a name is labelled by its position", () => {
    expect(entries.map(fieldLabel)).toEqual(["name", "Field 2", "country", "notes"]);
  });

  test("edits land on their own entry and kind, leaving the list they came from as it was", () => {
    const edited = withChecked(withValue(withValue(entries, 0, "Ada"), 2, "b"), 1, true);
    expect(edited).toEqual([
      { name: "name", kind: "text", value: "Ada" },
      { name: "", kind: "checkbox", checked: true },
      { ...entries[2], value: "b" },
      entries[3],
    ]);
    expect(withValue(entries, 1, "x")[1]).toEqual(entries[1]);
    expect(withValue(entries, 3, "x")[3]).toEqual({ name: "notes", kind: "unreadable" });
    expect(withChecked(entries, 0, true)[0]).toEqual(entries[0]);
    expect(entries[0]).toEqual({ name: "name", kind: "text", value: "" });
  });
});
