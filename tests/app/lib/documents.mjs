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

/** Waits until the viewer shows page `n` (1-based) as a loaded image; gives its natural size. */
export function waitForViewerPage(session, n, { timeout = 30000 } = {}) {
  return session.waitFor(
    `const img = document.querySelector('.page-viewer img[alt="Page ${n}"]');
     return img && img.complete && img.naturalWidth > 0 ? { width: img.naturalWidth, height: img.naturalHeight } : null;`,
    { timeout },
  );
}

/** Whether the viewer's image of page `index` is the renderer's cached image of that page. */
export function viewerShowsCachedImage(session, id, index) {
  return session.executeAsync(
    `const [id, index, done] = arguments;
     const img = document.querySelector('.page-viewer img[alt="Page ' + (index + 1) + '"]');
     window.__quilletTest.engine.renderPage(id, index).then((src) => done(!!img && img.src === src), () => done(false));`,
    id,
    index,
  );
}
