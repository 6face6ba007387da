import { defineConfig, mergeConfig } from "vitest/config";
import viteConfig from "./vite.config.ts";

// Tests see the same plugins (virtual modules, React) as the app build.
export default mergeConfig(
  viteConfig,
  defineConfig({
    test: {
      include: ["**/*.test.ts", "**/*.test.tsx"],
      exclude: ["node_modules/**", "dist/**", "e2e/**"],
      setupFiles: ["./testing/node-polyfills.ts"],
      // The second reporter adds one line when tests skipped for want of the shared corpus.
      reporters: ["default", "./testing/corpus-reporter.ts"],
      environment: "node",
      testTimeout: 30000,
    },
  }),
);
