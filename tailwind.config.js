// Tailwind contributes the reset and a fixed set of utilities at the head of
// the stylesheet. The set is named here rather than scanned from the sources,
// so page text that happens to look like a class name cannot add rules.
/** @type {import('tailwindcss').Config} */
export default {
  content: [{ raw: "", extension: "html" }],
  safelist: [
    "fixed",
    "block",
    "table",
    "hidden",
    "bg-amber-500",
    "bg-blue-600",
    "bg-emerald-600",
    "bg-stone-500",
    "filter",
  ],
  theme: { extend: {} },
  plugins: [],
};
