// pdf-lib reports every damaged object it skips on the console; the corpus is full of
// them on purpose. Importing this module drops only those known notices in a test file.
const NOTICES = [/^Trying to parse invalid object/, /^Invalid object ref/, /^Removing XFA form data/, /^Parsed number that is too large/];

for (const method of ["log", "warn"] as const) {
  const original = console[method].bind(console);
  console[method] = (...args: unknown[]) => {
    if (typeof args[0] === "string" && NOTICES.some((notice) => notice.test(args[0] as string))) return;
    original(...args);
  };
}
