import js from "@eslint/js";
import { createTypeScriptImportResolver } from "eslint-import-resolver-typescript";
import importX from "eslint-plugin-import-x";
import reactHooks from "eslint-plugin-react-hooks";
import { defineConfig } from "eslint/config";
import globals from "globals";
import tseslint from "typescript-eslint";

export default defineConfig(
  { ignores: ["dist/", "build/", "node_modules/"] },
  {
    linterOptions: { reportUnusedDisableDirectives: "error" },
  },
  js.configs.recommended,
  {
    files: ["ui/**/*.{ts,tsx}", "vite.config.ts"],
    extends: [tseslint.configs.recommended, reactHooks.configs.flat.recommended],
    languageOptions: { globals: globals.browser },
    plugins: { "import-x": importX },
    settings: {
      // The cycle check follows imports into TypeScript files only when it
      // knows to parse them.
      "import-x/extensions": [".ts", ".tsx"],
      "import-x/parsers": { "@typescript-eslint/parser": [".ts", ".tsx"] },
      "import-x/resolver-next": [createTypeScriptImportResolver()],
    },
    rules: {
      // Imports run one way (App, then screens, then export and components);
      // a cycle means one of them points back.
      "import-x/no-cycle": "error",
      // The direction itself, type imports included.
      "import-x/no-restricted-paths": [
        "error",
        {
          zones: [
            {
              target: "./ui/screens",
              from: "./ui/App.tsx",
              message: "Screens never import the app",
            },
            {
              target: ["./ui/components", "./ui/export"],
              from: ["./ui/screens", "./ui/App.tsx"],
              message: "Components and export never import screens or the app",
            },
            {
              target: "./ui/components",
              from: "./ui/export",
              message: "Components never import export",
            },
          ],
        },
      ],
    },
  },
  {
    files: ["**/*.mjs", "**/*.js"],
    languageOptions: { globals: globals.node },
  },
  {
    // The bridge's scripts, which the app injects into every frame: plain
    // scripts, each one function that runs at once.
    files: ["shell/core/src/*.js"],
    languageOptions: { globals: globals.browser, sourceType: "script" },
  },
  {
    // The core tests' small stand-in page runs in a browser.
    files: ["shell/core/tests/fixture_page/**/*.js"],
    languageOptions: { globals: globals.browser },
  },
  {
    // Test scripts carry functions that run inside the page.
    files: ["tests/**/*.mjs"],
    languageOptions: { globals: { ...globals.node, ...globals.browser } },
  },
);
