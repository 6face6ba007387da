// The open documents as the page's automation hook reports them (read-only), and the viewer's
// page images, for tests and benchmarks of the real app.

/** The store's summary: { documents, activeId, error, pending }. */
export function storeState(session) {
  return session.execute("return window.__quilletTest.engine.store()");
}

/** Waits until the document named `name` is open and active; gives its summary. */
export function waitForActiveDocument(session, name, { timeout = 30000 } = {}) {
  return session.waitFor(
    `const state = window.__quilletTest.engine.store();
     return state.documents.find((doc) => doc.active && doc.name === ${JSON.stringify(name)}) ?? null;`,
    { timeout },
  );
}

/**
 * Waits until the viewer shows page `n` (1-based) drawn; gives the drawing's size in device
 * pixels and the width of the box that shows it.
 */
export function waitForViewerPage(session, n, { timeout = 30000 } = {}) {
  return session.waitFor(
    `const canvas = document.querySelector('.page-viewer canvas[aria-label="Page ${n}"]');
     if (!canvas || canvas.width === 0) return null;
     return { width: canvas.width, height: canvas.height, shownWidth: Math.round(canvas.closest(".page-box").getBoundingClientRect().width) };`,
    { timeout },
  );
}

/** Whether the viewer's drawing of page `index` holds the page's content (not only white). */
export function viewerShowsDrawnPage(session, index) {
  return session.execute(
    `const canvas = document.querySelector('.page-viewer canvas[aria-label="Page ' + (arguments[0] + 1) + '"]');
     if (!canvas || canvas.width === 0) return false;
     const data = canvas.getContext("2d").getImageData(0, 0, canvas.width, canvas.height).data;
     for (let i = 0; i < data.length; i += 4) if (data[i + 3] > 0 && (data[i] < 200 || data[i + 1] < 200 || data[i + 2] < 200)) return true;
     return false;`,
    index,
  );
}
