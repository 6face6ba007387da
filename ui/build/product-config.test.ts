import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";
import { describe, expect, it } from "vitest";
import product, { apiBaseUrl, name, version } from "virtual:product";
import { parseProductConfig, productKeys, readProductConfig } from "./product-config";

const complete = Object.fromEntries(productKeys.map((key) => [key, `${key}-value`]));

describe("product settings", () => {
  it("takes exactly the keys the interface may see", () => {
    const parsed = parseProductConfig(JSON.stringify({ ...complete, updaterPublicKey: "RWQ...", executable: "x" }), "p.json");
    expect(parsed).toEqual({ ok: true, product: complete });
  });

  it.each([
    ["text that is not JSON", "{", "p.json is not valid JSON."],
    ["a list", "[]", "p.json must hold one JSON object."],
    ["a missing key", JSON.stringify({ ...complete, version: undefined }), 'p.json needs a non-empty text for "version".'],
    ["an empty value", JSON.stringify({ ...complete, apiBaseUrl: "" }), 'p.json needs a non-empty text for "apiBaseUrl".'],
    ["a number", JSON.stringify({ ...complete, name: 3 }), 'p.json needs a non-empty text for "name".'],
  ])("refuses %s with one sentence", (_label, text, error) => {
    expect(parseProductConfig(text, "p.json")).toEqual({ ok: false, error });
  });

  it("reaches the interface through virtual:product unchanged", () => {
    const configPath = join(dirname(fileURLToPath(import.meta.url)), "..", "..", "config", "product.json");
    const fromFile = readProductConfig(configPath);
    expect(product).toEqual(fromFile);
    expect([name, version, apiBaseUrl]).toEqual([fromFile.name, fromFile.version, fromFile.apiBaseUrl]);
    expect(Object.isFrozen(product)).toBe(true);
  });
});
