import { describe, expect, test } from "vitest";
import { storedSignatureOf } from "./storedSignature";

describe("the stored signature", () => {
  test.each<[string, unknown, boolean]>([
    ["a PNG data URL", "data:image/png;base64,iVBORw0KGgo=", true],
    ["a number", 42, false],
    ["an object", { dataUrl: "data:image/png;base64,AA==" }, false],
    ["a JPEG data URL", "data:image/jpeg;base64,/9j/4AAQ", false],
    ["a PNG data URL with stray characters", "data:image/png;base64,iVBOR w0K<script>", false],
    ["an address", "https://example.invalid/sig.png", false],
    ["an empty string", "", false],
    ["a value far larger than any pad picture", `data:image/png;base64,${"A".repeat(5 * 1024 * 1024)}`, false],
  ])("%s is usable: %s", (_name, value, usable) => {
    expect(storedSignatureOf(value)).toBe(usable ? value : null);
  });
});
