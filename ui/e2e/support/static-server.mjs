// Serves the built interface on 127.0.0.1 the way the host serves its embedded files:
// every unknown path gets the start page, every response has an explicit MIME type, and
// HTML carries the content security policy. Host commands (/__ipc/) are not answered here;
// the fake host answers them inside the browser.
import { readFile, stat } from "node:fs/promises";
import { createServer } from "node:http";
import { extname, join, normalize, sep } from "node:path";
import { contentSecurityPolicy } from "./content-policy.mjs";
import { distDir } from "./paths.mjs";

const mimeTypes = {
  ".html": "text/html; charset=utf-8",
  ".js": "text/javascript",
  ".mjs": "text/javascript",
  ".css": "text/css",
  ".wasm": "application/wasm",
  ".png": "image/png",
  ".svg": "image/svg+xml",
  ".json": "application/json",
  ".icc": "application/vnd.iccprofile",
};

async function isFile(path) {
  try {
    return (await stat(path)).isFile();
  } catch {
    return false;
  }
}

/** The file for a URL path, with the host's fallbacks; null when the path escapes the root. */
async function resolveFile(root, urlPath) {
  let decoded;
  try {
    decoded = decodeURIComponent(urlPath);
  } catch {
    return join(root, "index.html");
  }
  const candidates = [decoded, `${decoded}.html`, `${decoded.replace(/\/$/, "")}/index.html`];
  for (const candidate of candidates) {
    const full = normalize(join(root, candidate));
    if (full !== root && !full.startsWith(root + sep)) return join(root, "index.html");
    if (await isFile(full)) return full;
  }
  return join(root, "index.html");
}

/** `connectSources()` gives origins the policy also allows, asked for each page served. */
export async function startStaticServer(root = distDir(), { connectSources = () => [] } = {}) {
  const server = createServer(async (req, res) => {
    try {
      const path = new URL(req.url ?? "/", "http://localhost").pathname;
      const file = await resolveFile(root, path === "/" ? "/index.html" : path);
      const body = await readFile(file);
      const type = mimeTypes[extname(file)] ?? "application/octet-stream";
      const headers = { "Content-Type": type, "Content-Length": body.length, "Cache-Control": "no-store" };
      if (type.startsWith("text/html")) headers["Content-Security-Policy"] = contentSecurityPolicy(connectSources());
      res.writeHead(200, headers);
      res.end(body);
    } catch (error) {
      res.writeHead(500, { "Content-Type": "text/plain" });
      res.end(String(error));
    }
  });
  await new Promise((resolve) => server.listen(0, "127.0.0.1", resolve));
  const { port } = server.address();
  return {
    origin: `http://127.0.0.1:${port}`,
    close: () => new Promise((resolve) => server.close(resolve)),
  };
}
