/**
 * The window-wide keyboard shortcuts of the reader: which command a key press asks for. Pure:
 * the frame and the viewer decide what each command does where they are.
 */

export type ShortcutCommand =
  | "open"
  | "save"
  | "save-as"
  | "close-tab"
  | "reopen-tab"
  | "next-tab"
  | "previous-tab"
  | "undo"
  | "redo"
  | "print"
  | "help";

export type ScrollCommand = "top" | "bottom" | "page-up" | "page-down" | "line-up" | "line-down" | "column-left" | "column-right";

/** The parts of a key event the mapping reads. */
export interface KeyPress {
  key: string;
  ctrlKey: boolean;
  metaKey: boolean;
  shiftKey: boolean;
  altKey: boolean;
  /** The physical key; WebKitGTK names Shift+Tab (GDK's ISO_Left_Tab) "Unidentified" and only this tells. */
  code?: string;
}

/** Where the focus is when the key is pressed. */
export type FocusPlace =
  /** A field that takes typing: an input of a text kind, a text area, an editable element. */
  | "text-field"
  /** A button, link or check box: it takes Space (and Enter) but no scrolling keys. */
  | "button"
  /** A control that moves within itself: tabs, lists, trees, sliders, menus take the arrows, Home and End. */
  | "composite"
  /** Anywhere else: the page, the viewer, the body. */
  | "elsewhere";

interface Binding<C> {
  /** The key as `KeyboardEvent.key` reports it; letters in lower case, matched in either case. */
  key: string;
  ctrl: boolean;
  shift: boolean | "any";
  command: C;
}

/** Ctrl (Cmd on a Mac keyboard) shortcuts; a text field never uses these keys, apart from undo and redo. */
const COMMAND_BINDINGS: readonly Binding<ShortcutCommand>[] = [
  { key: "o", ctrl: true, shift: false, command: "open" },
  { key: "s", ctrl: true, shift: false, command: "save" },
  { key: "s", ctrl: true, shift: true, command: "save-as" },
  { key: "w", ctrl: true, shift: false, command: "close-tab" },
  { key: "t", ctrl: true, shift: true, command: "reopen-tab" },
  { key: "Tab", ctrl: true, shift: false, command: "next-tab" },
  { key: "Tab", ctrl: true, shift: true, command: "previous-tab" },
  { key: "PageDown", ctrl: true, shift: false, command: "next-tab" },
  { key: "PageUp", ctrl: true, shift: false, command: "previous-tab" },
  { key: "z", ctrl: true, shift: false, command: "undo" },
  { key: "z", ctrl: true, shift: true, command: "redo" },
  { key: "y", ctrl: true, shift: false, command: "redo" },
  { key: "p", ctrl: true, shift: false, command: "print" },
  { key: "F1", ctrl: false, shift: "any", command: "help" },
];

/** Commands whose keys a text field keeps for itself: its own undo and redo. */
const FIELD_COMMANDS: ReadonlySet<ShortcutCommand> = new Set(["undo", "redo"]);

const SCROLL_BINDINGS: readonly Binding<ScrollCommand>[] = [
  { key: "Home", ctrl: false, shift: false, command: "top" },
  { key: "End", ctrl: false, shift: false, command: "bottom" },
  { key: "PageUp", ctrl: false, shift: false, command: "page-up" },
  { key: "PageDown", ctrl: false, shift: false, command: "page-down" },
  { key: " ", ctrl: false, shift: false, command: "page-down" },
  { key: " ", ctrl: false, shift: true, command: "page-up" },
  { key: "ArrowUp", ctrl: false, shift: false, command: "line-up" },
  { key: "ArrowDown", ctrl: false, shift: false, command: "line-down" },
  { key: "ArrowLeft", ctrl: false, shift: false, command: "column-left" },
  { key: "ArrowRight", ctrl: false, shift: false, command: "column-right" },
];

function sameKey(pressed: string, bound: string): boolean {
  return bound.length === 1 ? pressed.toLowerCase() === bound : pressed === bound;
}

/** The key's name, with the Tab key named even where the web view leaves it unidentified. */
function keyName(press: KeyPress): string {
  return press.key === "Unidentified" && press.code === "Tab" ? "Tab" : press.key;
}

function matches<C>(press: KeyPress, binding: Binding<C>): boolean {
  if (press.altKey) return false;
  const ctrl = press.ctrlKey || press.metaKey;
  if (ctrl !== binding.ctrl) return false;
  if (binding.shift !== "any" && press.shiftKey !== binding.shift) return false;
  return sameKey(keyName(press), binding.key);
}

/** The command a key press asks for, or null; keys a focused text field uses stay the field's. */
export function shortcutCommand(press: KeyPress, focus: FocusPlace): ShortcutCommand | null {
  for (const binding of COMMAND_BINDINGS) {
    if (!matches(press, binding)) continue;
    if (focus === "text-field" && FIELD_COMMANDS.has(binding.command)) return null;
    return binding.command;
  }
  // "?" is typed with Shift on most layouts, so its Shift state is not looked at.
  if (press.key === "?" && !press.ctrlKey && !press.metaKey && !press.altKey && focus !== "text-field") return "help";
  return null;
}

/** The scrolling a key press asks of the viewer, or null when the focused field or control uses the key. */
export function scrollCommand(press: KeyPress, focus: FocusPlace): ScrollCommand | null {
  if (focus === "text-field" || focus === "composite") return null;
  if (focus === "button" && press.key === " ") return null;
  return SCROLL_BINDINGS.find((binding) => matches(press, binding))?.command ?? null;
}

/** Lines the arrows move the view by, in pixels. */
export const LINE_STEP = 40;

/** Where a scroll command takes a view; the page keys keep one line of the old view in sight. */
export function scrollTarget(
  command: ScrollCommand,
  view: { top: number; left: number; height: number; width: number; scrollHeight: number; scrollWidth: number },
): { top: number; left: number } {
  const maxTop = Math.max(0, view.scrollHeight - view.height);
  const maxLeft = Math.max(0, view.scrollWidth - view.width);
  const clamp = (value: number, max: number) => Math.min(max, Math.max(0, value));
  const page = Math.max(LINE_STEP, view.height - LINE_STEP);
  const top = (value: number) => ({ top: clamp(value, maxTop), left: view.left });
  switch (command) {
    case "top":
      return top(0);
    case "bottom":
      return top(maxTop);
    case "page-up":
      return top(view.top - page);
    case "page-down":
      return top(view.top + page);
    case "line-up":
      return top(view.top - LINE_STEP);
    case "line-down":
      return top(view.top + LINE_STEP);
    case "column-left":
      return { top: view.top, left: clamp(view.left - LINE_STEP, maxLeft) };
    case "column-right":
      return { top: view.top, left: clamp(view.left + LINE_STEP, maxLeft) };
  }
}

const TEXT_INPUT_TYPES = new Set(["text", "search", "password", "email", "url", "tel", "number", "date", "time", "datetime-local", "month", "week"]);

const COMPOSITE_ROLES = new Set(["tab", "tablist", "listbox", "option", "menu", "menuitem", "slider", "tree", "treeitem", "radio", "radiogroup", "grid", "spinbutton"]);
const BUTTON_ROLES = new Set(["button", "link", "switch", "checkbox"]);

/** Where the focus is, from the element that has it. */
export function focusPlaceOf(element: Element | null): FocusPlace {
  if (!element || element === element.ownerDocument?.body) return "elsewhere";
  const tag = element.tagName;
  if (tag === "TEXTAREA" || (element as HTMLElement).isContentEditable) return "text-field";
  if (tag === "INPUT") {
    const type = ((element as HTMLInputElement).type || "text").toLowerCase();
    if (type === "range" || type === "radio") return "composite";
    return TEXT_INPUT_TYPES.has(type) ? "text-field" : "button";
  }
  const role = element.getAttribute("role");
  if (tag === "SELECT" || (role && COMPOSITE_ROLES.has(role))) return "composite";
  if (tag === "BUTTON" || tag === "A" || (role && BUTTON_ROLES.has(role))) return "button";
  return "elsewhere";
}
