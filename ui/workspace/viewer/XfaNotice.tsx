import { XFA_NOTICE_MAX_WIDTH, XFA_NOTICE_TEXT, XFA_NOTICE_TITLE } from "./viewer-texts";

/** Shown instead of pages for a dynamic XFA form, which only Adobe's software can lay out. */
export function XfaNotice() {
  return (
    <div className="xfa-notice">
      <div className="xfa-notice__box" style={{ maxWidth: XFA_NOTICE_MAX_WIDTH }}>
        <h2 className="xfa-notice__title">{XFA_NOTICE_TITLE}</h2>
        <p className="xfa-notice__text">{XFA_NOTICE_TEXT}</p>
      </div>
    </div>
  );
}
