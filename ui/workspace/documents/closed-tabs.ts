/** A closed tab that came from a file: where to read it again and the page it showed. */
export interface ClosedTab {
  path: string;
  page: number;
}

/** How many closed tabs can be reopened, most recent first. */
export const CLOSED_TABS_KEPT = 10;

/** The files of recently closed tabs; the most recent comes back first. */
export class ClosedTabs {
  private readonly tabs: ClosedTab[] = [];

  push(tab: ClosedTab): void {
    this.tabs.push(tab);
    if (this.tabs.length > CLOSED_TABS_KEPT) this.tabs.shift();
  }

  pop(): ClosedTab | undefined {
    return this.tabs.pop();
  }
}
