/** "1 page", "3 pages": the noun takes an "s" unless the count is exactly 1. */
export function counted(n: number, noun: string): string {
  return `${n} ${noun}${n === 1 ? "" : "s"}`;
}

/** The tool's fallback sentence when a run on the open document fails. */
export const APPLY_FALLBACK = "Could not apply this tool.";
