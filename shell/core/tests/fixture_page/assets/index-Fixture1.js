// The fixture page's script: enough repeated text that Brotli makes it smaller.
const root = document.getElementById("root");
const rows = ["fixture row one", "fixture row two", "fixture row three", "fixture row four"];
for (const row of rows) {
  const element = document.createElement("p");
  element.textContent = row;
  root.appendChild(element);
}
for (const row of rows) {
  const element = document.createElement("p");
  element.textContent = row + " again";
  root.appendChild(element);
}
