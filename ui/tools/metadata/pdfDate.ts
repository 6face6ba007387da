/**
 * Dates as PDF writes them: "D:" then year, month, day, hour, minute and second, and the
 * offset from UTC ("Z", or "+HH'mm'" / "-HH'mm'"). Everything after the year may be left out.
 */

const DATE_FORM = /^(?:D:)?(\d{4})(\d{2})?(\d{2})?(\d{2})?(\d{2})?(\d{2})?(?:([Zz+-])(?:(\d{2})'?(?:(\d{2})'?)?)?)?$/;

function daysInMonth(year: number, month: number): number {
  return new Date(Date.UTC(year, month, 0)).getUTCDate();
}

/** The moment a PDF date names, or undefined when the text is not a valid PDF date. */
export function parsePdfDate(text: string): Date | undefined {
  const match = DATE_FORM.exec(text.trim());
  if (!match) return undefined;
  const [, y, mo = "01", d = "01", h = "00", mi = "00", s = "00", sign, oh = "00", om = "00"] = match;
  const [year, month, day, hour, minute, second] = [y!, mo, d, h, mi, s].map(Number) as [number, number, number, number, number, number];
  const [offsetHours, offsetMinutes] = [Number(oh), Number(om)];
  const valid =
    month >= 1 &&
    month <= 12 &&
    day >= 1 &&
    day <= daysInMonth(year, month) &&
    hour <= 23 &&
    minute <= 59 &&
    second <= 59 &&
    offsetHours <= 23 &&
    offsetMinutes <= 59;
  if (!valid) return undefined;
  // Without an offset the time is taken as UTC: the writer did not say where it was.
  const direction = sign === "+" ? 1 : sign === "-" ? -1 : 0;
  const offsetMs = direction * (offsetHours * 60 + offsetMinutes) * 60_000;
  return new Date(Date.UTC(year, month - 1, day, hour, minute, second) - offsetMs);
}

const two = (n: number) => String(n).padStart(2, "0");

/** The PDF date of a moment, in UTC: D:20240131154502Z. */
export function formatPdfDate(date: Date): string {
  const year = String(date.getUTCFullYear()).padStart(4, "0");
  return (
    `D:${year}${two(date.getUTCMonth() + 1)}${two(date.getUTCDate())}` +
    `${two(date.getUTCHours())}${two(date.getUTCMinutes())}${two(date.getUTCSeconds())}Z`
  );
}
