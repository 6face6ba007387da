// The same content security policy the host sends with index.html, so that a script or
// style the real app would refuse fails here too.
import { readFileSync } from "node:fs";
import { productConfigPath } from "./paths.mjs";

export function contentSecurityPolicy() {
  const product = JSON.parse(readFileSync(productConfigPath, "utf8"));
  const apiOrigin = new URL(product.apiBaseUrl).origin;
  return [
    "default-src 'self'",
    "script-src 'self' 'wasm-unsafe-eval'",
    "style-src 'self' 'unsafe-inline'",
    "img-src 'self' data: blob:",
    "worker-src 'self' blob:",
    "font-src 'self' data:",
    `connect-src 'self' ipc: ${apiOrigin} https://*.${product.storageHost}`,
    "object-src 'none'",
    "base-uri 'self'",
    "frame-ancestors 'none'",
  ].join("; ");
}
