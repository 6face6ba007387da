export const RENDER_TIMEOUT_MS = 30_000;
export const TIMEOUT_MESSAGE = "pdf render timed out";

/** Settles like `work`, unless `ms` pass first: then it rejects with "pdf render timed out". */
export function raceTimeout<T>(work: Promise<T>, ms: number): Promise<T> {
  let timer: ReturnType<typeof setTimeout> | undefined;
  const timeout = new Promise<never>((_, reject) => {
    timer = setTimeout(() => reject(new Error(TIMEOUT_MESSAGE)), ms);
  });
  return Promise.race([work, timeout]).finally(() => clearTimeout(timer));
}
