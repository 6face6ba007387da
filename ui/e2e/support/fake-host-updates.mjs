// The host's updater as the fake host plays it: `state.update` is what "update_check" answers
// (null: no newer release; a string: the check fails with that text), and `state.install`
// scripts "update_install": the "update-progress" events to send, then success or a failure
// text. `hold` keeps the install running until the test calls `host.finishInstall()`.
import { CommandError, need } from "./fake-host-commands.mjs";

export function updateCommands(state, emit) {
  let releaseHeld = null;
  const controls = {
    /** Lets a held install go on to its end. */
    finishInstall() {
      releaseHeld?.();
      releaseHeld = null;
    },
  };
  const commands = {
    update_check() {
      if (typeof state.update === "string") throw new CommandError(state.update);
      return { json: state.update ?? null };
    },
    async update_install(args) {
      const version = need("update_install", args, "version", "string");
      const script = state.install ?? { events: [{ event: "Started" }, { event: "Finished" }] };
      state.installsRequested = [...(state.installsRequested ?? []), version];
      const events = [...(script.events ?? [])];
      // A held install sends everything but "Finished" first, so the test sees it mid-way.
      const finished = events.length && events.at(-1).event === "Finished" ? events.pop() : null;
      for (const event of events) await emit("update-progress", event);
      if (script.hold) await new Promise((resolve) => (releaseHeld = resolve));
      if (script.failure) throw new CommandError(script.failure);
      if (finished) await emit("update-progress", finished);
      return { json: { installed: version } };
    },
    restart_app() {
      state.restarted = (state.restarted ?? 0) + 1;
      return { json: null };
    },
  };
  return { commands, controls };
}
