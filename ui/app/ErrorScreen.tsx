import "./ErrorScreen.css";

export function ErrorScreen({ onRetry }: { onRetry: () => void }) {
  return (
    <div className="error-screen" role="alert">
      <p className="error-screen__title">Something went wrong on this screen.</p>
      <p className="error-screen__hint">Try again, and reopen Quillet if it keeps happening.</p>
      <button type="button" className="error-screen__retry" onClick={onRetry}>
        Try again
      </button>
    </div>
  );
}
