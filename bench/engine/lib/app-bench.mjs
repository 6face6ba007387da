// Shared parts of the engine benchmarks that run in the real app (WebKitGTK): launching it in
// a private home, running timed scripts in its page, and reading its processes' memory.
import { execFileSync } from "node:child_process";
import { readFileSync, readdirSync } from "node:fs";
import { launchApp, makeHome } from "../../../tests/app/lib/app.mjs";

export { corpusDir } from "../../../tests/app/lib/app.mjs";

export const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = Math.floor(sorted.length / 2);
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};

export const ms = (value) => `${value.toFixed(0)} ms`;
export const mb = (bytes) => `${(bytes / (1024 * 1024)).toFixed(0)} MB`;

/** Runs `fn(app)` with the app started in a fresh private home, and always quits it. */
export async function withApp(fn, { args = [], prepare } = {}) {
  const home = makeHome();
  const startArgs = prepare ? await prepare(home, args) : args;
  const app = await launchApp({ home, args: startArgs });
  try {
    return await fn(app);
  } finally {
    await app.quit();
  }
}

/**
 * Runs `body` (the text of an async function body) in the page with `args` and the hooks in
 * scope as `engine`, `host` and `hooks`; gives what it returns. Errors come back as errors.
 */
export async function inPage(session, body, ...args) {
  const result = await session.executeAsync(
    `const done = arguments[arguments.length - 1];
     const args = [...arguments].slice(0, -1);
     const hooks = window.__quilletTest;
     const { engine, host } = hooks;
     (async () => { ${body} })().then((value) => done({ value }), (error) => done({ error: String((error && error.stack) || error) }));`,
    ...args,
  );
  if (result.error) throw new Error(result.error);
  return result.value;
}

/** Lets one page script run up to `seconds` (WebDriver's default is 30 s). */
export function allowScriptsFor(session, seconds) {
  return session.command("POST", "/timeouts", { script: seconds * 1000 });
}

// ---- processes -------------------------------------------------------------------------------

function children(pid) {
  const out = [];
  for (const entry of readdirSync("/proc")) {
    if (!/^\d+$/.test(entry)) continue;
    try {
      const stat = readFileSync(`/proc/${entry}/stat`, "utf8");
      // The command name may hold spaces and brackets: the fields after it start behind the last ")".
      const ppid = Number(stat.slice(stat.lastIndexOf(")") + 2).split(" ")[1]);
      if (ppid === pid) out.push(Number(entry));
    } catch {
      // gone meanwhile
    }
  }
  return out;
}

function descendants(pid) {
  const all = [];
  const queue = [pid];
  while (queue.length > 0) {
    for (const child of children(queue.shift())) {
      all.push(child);
      queue.push(child);
    }
  }
  return all;
}

const commandName = (pid) => readFileSync(`/proc/${pid}/comm`, "utf8").trim();

/** The app's own process: the child of WebKitWebDriver that runs our binary. */
export function appPid(session) {
  const app = children(session.driver.pid).find((pid) => /quillet/.test(commandName(pid)));
  if (!app) throw new Error("the app is not running under WebKitWebDriver");
  return app;
}

/**
 * The interface's web processes (WebKit names them WebKitWebProcess; the sandbox puts a
 * launcher between them and the app) with their resident and proportional memory in bytes.
 */
export function webProcessMemory(session) {
  const processes = descendants(appPid(session))
    .filter((pid) => commandName(pid).startsWith("WebKitWebProces"))
    .map((pid) => {
      const rollup = readFileSync(`/proc/${pid}/smaps_rollup`, "utf8");
      const field = (name) => Number(new RegExp(`^${name}:\\s+(\\d+) kB`, "m").exec(rollup)[1]) * 1024;
      return { pid, rss: field("Rss"), pss: field("Pss") };
    });
  if (processes.length === 0) throw new Error("no web process found under the app");
  return {
    processes,
    rss: processes.reduce((sum, p) => sum + p.rss, 0),
    pss: processes.reduce((sum, p) => sum + p.pss, 0),
  };
}

/** Times a command line, median of `runs` after one warm-up run. */
export function timeCommand(file, args, runs) {
  execFileSync(file, args, { stdio: "ignore" });
  const times = [];
  for (let run = 0; run < runs; run++) {
    const start = performance.now();
    execFileSync(file, args, { stdio: "ignore" });
    times.push(performance.now() - start);
  }
  return { median: median(times), times };
}

/** Prints rows as a Markdown table. */
export function printTable(header, rows) {
  const line = (cells) => `| ${cells.join(" | ")} |`;
  console.log(line(header));
  console.log(line(header.map(() => "---")));
  for (const row of rows) console.log(line(row));
}

/**
 * How the app's web view paints in this run, for the figures' heading: WebKit's own switch
 * wins, then the app's override, then the app's choice by whether the machine has a GPU.
 */
export function paintingMode() {
  if (process.env.WEBKIT_DISABLE_COMPOSITING_MODE === "1") return "compositing off (WEBKIT_DISABLE_COMPOSITING_MODE)";
  const override = process.env.QUILLET_GPU_COMPOSITING;
  if (override === "on" || override === "off") return `GPU compositing ${override} (QUILLET_GPU_COMPOSITING)`;
  let gpu = false;
  try {
    gpu = readdirSync("/dev/dri").some((name) => name.startsWith("renderD"));
  } catch {
    // no /dev/dri: no GPU
  }
  return gpu ? "GPU compositing (a GPU render node is present)" : "painted on the CPU (no GPU render node)";
}

/**
 * Samples `read()` (a number, such as a process's resident memory) every `intervalMs` from now
 * on; `stop()` ends the sampling and gives `{ before, peak }`. A failed reading is skipped: a
 * process may be between two states.
 */
export function watchPeak(read, intervalMs = 50) {
  const before = read();
  let peak = before;
  const sample = () => {
    try {
      peak = Math.max(peak, read());
    } catch {
      // the next sample counts
    }
  };
  // Never what keeps the benchmark's process alive after a failure.
  const timer = setInterval(sample, intervalMs).unref();
  return () => {
    clearInterval(timer);
    sample();
    return { before, peak };
  };
}

/**
 * Samples how long a process's main thread ran and how long it stood ready without a CPU (its
 * /proc schedstat), so that a pause seen by the page tells its own work (a long task) from the
 * thread kept waiting while other processes had both cores. `explain` gives both, and the time
 * it slept, in ms over the wall-clock span `[from, to]` widened to the samples around it.
 */
export function watchMainThread(pid, intervalMs = 5) {
  const samples = [];
  const read = () => {
    try {
      const [ran, waited] = readFileSync(`/proc/${pid}/task/${pid}/schedstat`, "utf8").split(" ").map(Number);
      samples.push([Date.now(), ran / 1e6, waited / 1e6]);
    } catch {
      // the next sample counts
    }
  };
  read();
  const timer = setInterval(read, intervalMs).unref();
  return {
    stop() {
      clearInterval(timer);
      read();
    },
    explain(from, to) {
      const before = samples.filter((s) => s[0] <= from).pop();
      const after = samples.find((s) => s[0] >= to);
      if (!before || !after) return null;
      const ran = after[1] - before[1];
      const waited = after[2] - before[2];
      // The rest of the span it slept: blocked on another process, a lock or a timer.
      return { ran, waited, slept: Math.max(0, after[0] - before[0] - ran - waited) };
    },
  };
}

/** The web process that shows the interface: the largest of the app's web processes. */
export function pageProcessPid(session) {
  return webProcessMemory(session).processes.reduce((a, b) => (b.rss > a.rss ? b : a)).pid;
}

/** The web processes' resident memory in bytes, sampled as `watchPeak` does. */
export function watchWebProcessPeak(session, intervalMs = 50) {
  return watchPeak(() => webProcessMemory(session).rss, intervalMs);
}
