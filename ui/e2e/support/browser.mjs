// Debian's Chromium driven by playwright-core, one browser per test file.
import { chromium } from "playwright-core";

export const chromiumPath = process.env.QUILLET_CHROMIUM || "/usr/bin/chromium";
export const chromiumFlags = [
  "--headless",
  "--no-sandbox",
  "--disable-gpu",
  "--disable-background-networking",
  "--disable-component-update",
  "--disable-sync",
  "--no-first-run",
];

export function launchBrowser() {
  return chromium.launch({ executablePath: chromiumPath, headless: true, args: chromiumFlags });
}
