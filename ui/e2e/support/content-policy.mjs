// The same content security policy the host sends with index.html, so that a script or
// style the real app would refuse fails here too.
import { readFileSync } from "node:fs";
import { productConfigPath } from "./paths.mjs";

/**
 * `extraConnect`: origins the page may also reach, as the host adds the service address a
 * user set in the settings file.
 */
export function contentSecurityPolicy(extraConnect = []) {
  const product = JSON.parse(readFileSync(productConfigPath, "utf8"));
  const apiOrigin = new URL(product.apiBaseUrl).origin;
  return [
    "default-src 'self'",
    "script-src 'self' 'wasm-unsafe-eval'",
    "style-src 'self' 'unsafe-inline'",
    "img-src 'self' data: blob:",
    "worker-src 'self' blob:",
    "font-src 'self' data:",
    `connect-src 'self' ipc: ${[apiOrigin, ...extraConnect].join(" ")} https://*.${product.storageHost}`,
    "object-src 'none'",
    "base-uri 'self'",
    "frame-ancestors 'none'",
  ].join("; ");
}
