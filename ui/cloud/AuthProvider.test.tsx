// @vitest-environment happy-dom
import { act, cleanup, render, screen } from "@testing-library/react";
import { StrictMode } from "react";
import { afterEach, describe, expect, it, vi } from "vitest";
import { useAuth } from "./auth-context";
import { AuthProvider } from "./AuthProvider";
import type { CloudServices } from "./cloud-services";
import type { User } from "./session";

afterEach(() => {
  cleanup();
  vi.restoreAllMocks();
});

function servicesRestoring(user: User | null) {
  const restore = vi.fn(async () => user);
  const services = { session: { restore } } as unknown as CloudServices;
  return { services, restore };
}

function Who() {
  const { user, ready } = useAuth();
  return <p>{ready ? (user?.email ?? "nobody") : "checking"}</p>;
}

describe("the session provider", () => {
  it.each([
    ["a stored sign-in", { email: "ada@example.com" }, "ada@example.com"],
    ["none", null, "nobody"],
  ])("checks %s once, even when React mounts it twice", async (_label, user, shown) => {
    const { services, restore } = servicesRestoring(user);
    render(
      <StrictMode>
        <AuthProvider services={services}>
          <Who />
        </AuthProvider>
      </StrictMode>,
    );
    await act(() => new Promise((resolve) => setTimeout(resolve, 0)));
    expect(screen.getByText(shown)).toBeTruthy();
    expect(restore).toHaveBeenCalledTimes(1);
  });

  it("refuses to be used outside its provider", () => {
    vi.spyOn(console, "error").mockImplementation(() => undefined);
    expect(() => render(<Who />)).toThrow("useAuth must be used within AuthProvider");
  });
});
