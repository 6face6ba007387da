// The processes of a running app as the system sees them, for tests that make its web
// process crash the way a faulty page or a killed process would.
import { readdirSync, readFileSync } from "node:fs";

function parentsAndNames() {
  const table = new Map();
  for (const entry of readdirSync("/proc")) {
    if (!/^\d+$/.test(entry)) continue;
    try {
      const stat = readFileSync(`/proc/${entry}/stat`, "utf8");
      // "pid (comm) state ppid …": the name may hold spaces and brackets, so cut at the last ")".
      const close = stat.lastIndexOf(")");
      const name = stat.slice(stat.indexOf("(") + 1, close);
      const ppid = Number(stat.slice(close + 2).split(" ")[1]);
      table.set(Number(entry), { ppid, name });
    } catch {
      // gone meanwhile
    }
  }
  return table;
}

/** Pids of the web processes started below `rootPid` (WebKit names them WebKitWebProcess). */
export function webProcessesBelow(rootPid) {
  const table = parentsAndNames();
  const below = (pid) => {
    for (let at = table.get(pid)?.ppid; at; at = table.get(at)?.ppid) if (at === rootPid) return true;
    return false;
  };
  return [...table].filter(([pid, { name }]) => name.startsWith("WebKitWebProces") && below(pid)).map(([pid]) => pid);
}
