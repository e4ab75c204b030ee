// A compact, exact description of rendered markup for structural assertions:
//   tag.class1.class2[attr=value](child,child)  – elements
//   tag[class=""]                               – an empty class attribute
//   "text"                                      – text nodes
//   icon:circle-check@17                        – a Lucide icon and its size
export function outline(node: Node): string {
  if (node.nodeType === Node.TEXT_NODE) return JSON.stringify(node.textContent);
  if (!(node instanceof Element)) return "";
  if (node.tagName.toLowerCase() === "svg") return iconOutline(node);

  const tag = node.tagName.toLowerCase();
  const cls = node.getAttribute("class");
  const classPart = cls === null ? "" : cls === "" ? '[class=""]' : "." + cls.split(" ").join(".");
  const attrs = [...node.attributes]
    .filter((a) => a.name !== "class")
    .map((a) => `[${a.name}=${a.value}]`)
    .join("");
  const children = [...node.childNodes].map(outline).filter(Boolean);
  return `${tag}${classPart}${attrs}${children.length ? `(${children.join(",")})` : ""}`;
}

function iconOutline(svg: Element): string {
  const [base, own, ...rest] = (svg.getAttribute("class") ?? "").split(" ");
  const size = svg.getAttribute("width");
  if (
    base !== "lucide" ||
    !own?.startsWith("lucide-") ||
    rest.length ||
    svg.getAttribute("height") !== size
  ) {
    return `svg?[class=${svg.getAttribute("class")}]`;
  }
  return `icon:${own.slice("lucide-".length)}@${size}`;
}

// The outlines of an element's children, one per element child.
export function childOutlines(node: Element): string[] {
  return [...node.children].map(outline);
}

// Tag and classes of each child block, e.g. "section.notice-band".
export function blockNames(node: Element): string[] {
  return [...node.children].map((el) => {
    const cls = el.getAttribute("class");
    return cls
      ? `${el.tagName.toLowerCase()}.${cls.split(" ").join(".")}`
      : el.tagName.toLowerCase();
  });
}
