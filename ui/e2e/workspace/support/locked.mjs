// A corpus document that needs a password, opened the way a user does: handed over, then
// the password typed into the prompt.
import { corpusCopy } from "./workspace.mjs";

export const LOCKED_FILE = "issue6010_1.pdf";

export async function openLockedCorpus(page, host) {
  await page.getByRole("button", { name: "Open a PDF" }).waitFor();
  await host.emit("open-file", await corpusCopy(host, LOCKED_FILE));
  const dialog = page.getByRole("dialog", { name: "Password required" });
  await dialog.getByPlaceholder("Password").fill("abc");
  await dialog.getByRole("button", { name: "Open" }).click();
}
