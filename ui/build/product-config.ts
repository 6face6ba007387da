// Reads the build-time product settings that the interface is allowed to see. Only the
// keys listed here reach the bundle; anything else in product.json stays on the host side.
import { readFileSync } from "node:fs";

export const productKeys = [
  "name",
  "identifier",
  "version",
  "apiBaseUrl",
  "websiteUrl",
  "storageHost",
  "telemetryPath",
  "updateManifestUrl",
] as const;

export type ProductKey = (typeof productKeys)[number];
export type ProductInfo = Record<ProductKey, string>;

export type ProductParse = { ok: true; product: ProductInfo } | { ok: false; error: string };

export function parseProductConfig(text: string, source: string): ProductParse {
  let raw: unknown;
  try {
    raw = JSON.parse(text);
  } catch {
    return { ok: false, error: `${source} is not valid JSON.` };
  }
  if (typeof raw !== "object" || raw === null || Array.isArray(raw)) {
    return { ok: false, error: `${source} must hold one JSON object.` };
  }
  const record = raw as Record<string, unknown>;
  const product = {} as ProductInfo;
  for (const key of productKeys) {
    const value = record[key];
    if (typeof value !== "string" || value === "") {
      return { ok: false, error: `${source} needs a non-empty text for "${key}".` };
    }
    product[key] = value;
  }
  return { ok: true, product };
}

export function readProductConfig(path: string): ProductInfo {
  let text: string;
  try {
    text = readFileSync(path, "utf8");
  } catch {
    throw new Error(`Could not read the product settings at ${path}.`);
  }
  const parsed = parseProductConfig(text, path);
  if (!parsed.ok) throw new Error(parsed.error);
  return parsed.product;
}

export function productModuleSource(product: ProductInfo): string {
  const lines = productKeys.map((key) => `export const ${key} = ${JSON.stringify(product[key])};`);
  lines.push(`export default Object.freeze({ ${productKeys.join(", ")} });`);
  return lines.join("\n") + "\n";
}
