/** The licence texts of the bundled libraries, loaded only when someone asks to read them. */
export async function loadLicenceNotices(): Promise<string> {
  const module = await import("virtual:licence-notices");
  return module.default;
}
