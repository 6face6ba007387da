// The app pointed at a test service and signed in through its own dialog, as a user would.
import { mkdirSync, writeFileSync } from "node:fs";
import path from "node:path";
import { click, findElement, typeInto, waitForElement } from "./elements.mjs";

/** Makes the app in `home` talk to the service at `origin` (its API, website and download host). */
export function pointAppAt(home, origin) {
  const folder = path.join(home.config, "com.quillet.pdf");
  mkdirSync(folder, { recursive: true });
  writeFileSync(
    path.join(folder, "client.json"),
    JSON.stringify({ apiBaseUrl: `${origin}/api`, websiteUrl: origin, updateManifestUrl: `${origin}/dl/pdf/latest.json` }),
  );
}

/** Signs in with the title bar's button and the sign-in dialog; resolves once the title bar names the user. */
export async function signInThroughDialog(session, email, password) {
  await click(session, await waitForElement(session, ".title-bar .account-area__button", { timeout: 30000 }));
  await typeInto(session, await waitForElement(session, '[role=dialog] input[type="email"]'), email);
  await typeInto(session, await findElement(session, "[role=dialog] .sign-in__password input"), password);
  await click(session, await findElement(session, "[role=dialog] .sign-in__submit"));
  await session.waitFor(`return document.querySelector(".title-bar .account-area__email")?.textContent === ${JSON.stringify(email)};`, { timeout: 30000 });
}

/** Clicks the first button under `scopeCss` whose text holds `text`, once there is one. */
export function clickButtonHolding(session, scopeCss, text) {
  return session.waitFor(
    `const button = [...document.querySelectorAll(${JSON.stringify(`${scopeCss} button`)})].find((b) => b.textContent.includes(${JSON.stringify(text)}));
     if (!button) return null;
     button.click();
     return true;`,
    { timeout: 15000 },
  );
}
