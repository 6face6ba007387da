// Element commands of W3C WebDriver: WebKit itself clicks and types into the page, so events
// arrive as they do from a user (focus, key events, form submission), not as script calls.
const ELEMENT = "element-6066-11e4-a52e-4f735466cecf";

/** WebDriver's code for the Enter key, for `typeInto`. */
export const ENTER = "\uE007";
export const BACKSPACE = "\uE003";

export async function findElement(session, css) {
  const found = await session.command("POST", "/element", { using: "css selector", value: css });
  return found[ELEMENT];
}

/** Waits until `css` matches an element, then gives it. */
export async function waitForElement(session, css, { timeout = 15000 } = {}) {
  await session.waitFor(`return !!document.querySelector(${JSON.stringify(css)})`, { timeout });
  return findElement(session, css);
}

export function click(session, element) {
  return session.command("POST", `/element/${element}/click`, {});
}

export function typeInto(session, element, text) {
  return session.command("POST", `/element/${element}/value`, { text });
}

/** A DOM property of the element, such as `disabled` or `value`. */
export function property(session, element, name) {
  return session.command("GET", `/element/${element}/property/${name}`);
}

export function clear(session, element) {
  return session.command("POST", `/element/${element}/clear`, {});
}

/** The first button inside `scopeCss` whose text is exactly `text`. */
export async function buttonWithText(session, scopeCss, text) {
  const index = await session.waitFor(`
    const buttons = [...document.querySelectorAll(${JSON.stringify(`${scopeCss} button`)})];
    const i = buttons.findIndex((b) => b.textContent.trim() === ${JSON.stringify(text)});
    return i >= 0 ? String(i) : null;`);
  const found = await session.command("POST", "/elements", { using: "css selector", value: `${scopeCss} button` });
  return found[Number(index)][ELEMENT];
}
