import { beforeEach, describe, expect, it, vi } from "vitest";

type Intake = typeof import("./file-intake");
let intake: Intake;

beforeEach(async () => {
  vi.resetModules();
  intake = await import("./file-intake");
});

const settle = () => new Promise((resolve) => setTimeout(resolve, 0));

describe("file intake", () => {
  it("keeps paths that arrive before an opener and hands them over in order", async () => {
    intake.deliverPath("/a.pdf");
    intake.deliverPath("/B.PDF");
    const opened: string[] = [];
    intake.setFileOpener((path) => void opened.push(path));
    intake.deliverPath("/c.pdf");
    await settle();
    expect(opened).toEqual(["/a.pdf", "/B.PDF", "/c.pdf"]);
    expect(intake.receivedPaths()).toEqual(["/a.pdf", "/B.PDF", "/c.pdf"]);
  });

  it("hands a waiting path to one opener only", async () => {
    intake.deliverPath("/a.pdf");
    const first: string[] = [];
    const second: string[] = [];
    intake.setFileOpener((path) => void first.push(path));
    intake.setFileOpener((path) => void second.push(path));
    await settle();
    expect([first, second]).toEqual([["/a.pdf"], []]);
  });

  it("queues again once the opener is removed, and a stale removal does nothing", async () => {
    const opened: string[] = [];
    const removeFirst = intake.setFileOpener(() => undefined);
    const removeSecond = intake.setFileOpener((path) => void opened.push(path));
    removeFirst();
    intake.deliverPath("/still-second.pdf");
    removeSecond();
    intake.deliverPath("/waits.pdf");
    await settle();
    expect(opened).toEqual(["/still-second.pdf"]);
    intake.setFileOpener((path) => void opened.push(path));
    await settle();
    expect(opened).toEqual(["/still-second.pdf", "/waits.pdf"]);
  });

  it("keeps going when the opener fails", async () => {
    vi.spyOn(console, "error").mockImplementation(() => undefined);
    const opened: string[] = [];
    intake.setFileOpener(async (path) => {
      if (path === "/broken.pdf") throw new Error("Could not open this PDF.");
      opened.push(path);
    });
    intake.deliverPath("/broken.pdf");
    intake.deliverPath("/fine.pdf");
    await settle();
    expect(opened).toEqual(["/fine.pdf"]);
  });

  it("gives a copy of the received paths", () => {
    intake.deliverPath("/a.pdf");
    intake.receivedPaths().push("/forged.pdf");
    expect(intake.receivedPaths()).toEqual(["/a.pdf"]);
  });
});
