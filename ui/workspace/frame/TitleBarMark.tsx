/** The application's mark: a page with a folded corner and a quill across it. */
export function TitleBarMark() {
  return (
    <svg className="title-bar__mark" width="18" height="18" viewBox="0 0 18 18" aria-hidden="true" focusable="false">
      <rect x="0" y="0" width="18" height="18" rx="4" fill="#2f4159" />
      <path d="M4.5 3h6.2L14 6.3V15H4.5z" fill="#ffffff" />
      <path d="M10.7 3v3.3H14" fill="#d4d9e0" />
      <path d="M6 13.2c1.3-3.7 3.6-6.6 7.1-8.6-1 3.8-3.4 6.6-6.3 8.1z" fill="#c4640a" />
      <path d="M5.6 14.4l1.6-2.3" stroke="#2f4159" strokeWidth="0.9" strokeLinecap="round" />
    </svg>
  );
}
