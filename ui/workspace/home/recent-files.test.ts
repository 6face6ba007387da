import { describe, expect, it } from "vitest";
import {
  addRecentFile,
  clearRecentFiles,
  loadedRecentFiles,
  parseRecentFiles,
  toggleRecentStar,
  trimRecentFiles,
  type RecentFile,
} from "./recent-files";

const file = (n: number, starred?: boolean): RecentFile => ({
  path: `/home/ana/Documents/f${n}.pdf`,
  name: `f${n}.pdf`,
  size: 1000 + n,
  openedAt: 1_700_000_000_000 - n * 60_000,
  ...(starred === undefined ? {} : { starred }),
});
const files = (count: number, starredIndexes: number[] = []) =>
  Array.from({ length: count }, (_, i) => file(i, starredIndexes.includes(i) ? true : undefined));
const names = (list: RecentFile[]) => list.map((f) => f.name);

describe("adding a recent file", () => {
  it("drops the oldest unstarred entry when a 13th distinct file is opened", () => {
    const list = addRecentFile(files(12), file(99));
    expect(list).toHaveLength(12);
    expect(names(list)[0]).toBe("f99.pdf");
    expect(names(list)).not.toContain("f11.pdf");
  });

  it("keeps an old starred file and drops the oldest unstarred one instead", () => {
    const list = addRecentFile(files(12, [11]), file(99));
    expect(names(list)).toEqual(["f11.pdf", "f99.pdf", ...names(files(10))]);
  });

  it("does not keep a new file when twelve files are starred", () => {
    const starredAll = files(12, [...Array(12).keys()]);
    const list = addRecentFile(starredAll, file(99));
    expect(names(list)).toEqual(names(starredAll));
  });

  it("keeps every starred file when more than twelve are starred", () => {
    const list = addRecentFile(files(13, [...Array(13).keys()]), file(99));
    expect(list).toHaveLength(13);
    expect(list.every((f) => f.starred)).toBe(true);
  });

  it("moves a reopened file to the top with its star and new details", () => {
    const list = addRecentFile(files(5, [3]), { ...file(3), size: 42, openedAt: 1_800_000_000_000 });
    expect(list[0]).toEqual({ ...file(3), size: 42, openedAt: 1_800_000_000_000, starred: true });
    expect(list.filter((f) => f.path === file(3).path)).toHaveLength(1);
  });

  it("removes every duplicate of the path from a hand-edited list", () => {
    const list = addRecentFile([file(1), file(2), file(1)], file(1));
    expect(names(list)).toEqual(["f1.pdf", "f2.pdf"]);
  });

  it("leaves lists of twelve or fewer in their order when trimming", () => {
    const list = files(12, [5]);
    expect(trimRecentFiles(list)).toEqual(list);
  });
});

describe("stars and clearing", () => {
  it("flips a star, treating a missing one as unstarred", () => {
    const once = toggleRecentStar(files(3), file(1).path);
    expect(once[1]!.starred).toBe(true);
    expect(toggleRecentStar(once, file(1).path)[1]!.starred).toBe(false);
    expect(toggleRecentStar(files(3), "/elsewhere.pdf")).toEqual(files(3));
  });

  it("Clear with two starred files leaves exactly those two", () => {
    expect(names(clearRecentFiles(files(8, [2, 6])))).toEqual(["f2.pdf", "f6.pdf"]);
  });

  it("loads only the first twelve of a longer stored list", () => {
    expect(loadedRecentFiles(files(14, [...Array(14).keys()]))).toHaveLength(12);
  });
});

describe("parseRecentFiles", () => {
  it.each([
    ["not a list", { path: "/a.pdf" }, []],
    ["nothing", undefined, []],
    ["a list of junk", [null, 3, "x", { name: "no path" }, { path: "" }], []],
  ])("%s gives an empty list", (_, stored, expected) => {
    expect(parseRecentFiles(stored)).toEqual(expected);
  });

  it("keeps usable entries and gives damaged fields neutral values", () => {
    expect(
      parseRecentFiles([
        { path: "C:\\Users\\ana\\Report.pdf", size: "big", openedAt: null, starred: "yes", extra: 1 },
        file(1),
      ]),
    ).toEqual([{ path: "C:\\Users\\ana\\Report.pdf", name: "Report.pdf", size: 0, openedAt: 0 }, file(1)]);
  });
});
