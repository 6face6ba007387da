// When a process started, in the same clock as Date.now(), from /proc.
import { execFileSync } from "node:child_process";
import { readFileSync } from "node:fs";

const bootSeconds = Number(/^btime (\d+)$/m.exec(readFileSync("/proc/stat", "utf8"))[1]);
const ticksPerSecond = Number(execFileSync("getconf", ["CLK_TCK"]).toString().trim());

/** Milliseconds since the epoch (resolution: one clock tick, usually 10 ms). */
export function startedAtMs(pid) {
  // The command name may hold spaces: the fields after it start behind the last ")".
  const stat = readFileSync(`/proc/${pid}/stat`, "utf8");
  const fields = stat.slice(stat.lastIndexOf(")") + 2).split(" ");
  return (bootSeconds + Number(fields[19]) / ticksPerSecond) * 1000;
}

/** The app WebKitWebDriver started for a session (its child named like the binary). */
export function appPidOf(driverPid) {
  const rows = execFileSync("ps", ["-o", "pid=,comm=", "--ppid", String(driverPid)]).toString().trim().split("\n");
  const row = rows.find((line) => /quillet/.test(line));
  if (!row) throw new Error(`the app is not a child of WebKitWebDriver: ${rows.join("; ")}`);
  return Number(row.trim().split(/\s+/)[0]);
}
