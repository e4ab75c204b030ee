/// <reference types="vitest/config" />
import { defineConfig } from "vite";
import react from "@vitejs/plugin-react";
import { Features } from "lightningcss";
import { readFileSync } from "node:fs";

// The dev server's port, which the shell's development build loads, is
// package.json's config.devPort.
const { devPort } = JSON.parse(
  readFileSync(new URL("./package.json", import.meta.url), "utf8"),
).config;

// The page is built into ../dist beside the native project; the shell embeds
// that folder. The document declares no preload links, so the polyfill that
// would inject them stays out of the script.
export default defineConfig({
  root: "ui",
  base: "/",
  plugins: [react()],
  // The minifier adds no vendor prefixes: the engines the page runs in take
  // the standard properties, and the stylesheet's bytes go to its own rules.
  css: { lightningcss: { exclude: Features.VendorPrefixes } },
  build: {
    outDir: "../dist",
    emptyOutDir: true,
    modulePreload: { polyfill: false },
    assetsInlineLimit: 0,
  },
  server: {
    host: "127.0.0.1",
    port: devPort,
    strictPort: true,
  },
  test: {
    root: ".",
    environment: "jsdom",
    include: ["ui/**/*.test.{ts,tsx}"],
    setupFiles: ["ui/test-setup.ts"],
  },
});
