// Puts the page into one self-contained HTML file: the style, the bundled script, the module
// and the shipped knowledge bases, one per limb (all base64), under a Content-Security-Policy that allows
// no network request at all (default-src 'none' covers connections, frames, fonts and media; the
// report's frame is its own text, srcdoc). The script is allowed by its hash, not by
// 'unsafe-inline'.
//   node tools/assemble.mjs --template T --style S --script J --module M
//     --kb upper=K1 --kb lower=K2 --output O      (the first --kb is the one the page opens with)
import { createHash } from "node:crypto";
import { readFileSync, writeFileSync, renameSync } from "node:fs";
import { basename } from "node:path";
import { parseArgs } from "node:util";

const { values: options } = parseArgs({
  options: {
    ...Object.fromEntries(
      ["template", "style", "script", "module", "output"].map((name) => [name, { type: "string" }])),
    kb: { type: "string", multiple: true },
  },
});
for (const name of ["template", "style", "script", "module", "kb", "output"])
  if (!options[name]) throw new Error(`assemble: --${name} is missing`);

// One script element per limb's knowledge base, named by its limb and its file.
const knowledgeBases = options.kb.map((given) => {
  const [limb, path] = given.split(/=(.*)/s);
  if (!/^[a-z]+$/.test(limb) || !path) throw new Error(`assemble: --kb ${given} is not LIMB=FILE`);
  return `<script type="text/plain;base64" class="tavrel-kb" data-limb="${limb}" ` +
    `data-file-name="${basename(path)}">${readFileSync(path).toString("base64")}</script>`;
}).join("\n");

// Nothing inside a script element may close it early.
const script = readFileSync(options.script, "utf8").replaceAll("</script", "<\\/script");
const scriptHash = createHash("sha256").update(script, "utf8").digest("base64");
const policy = [
  "default-src 'none'",
  `script-src 'sha256-${scriptHash}' 'wasm-unsafe-eval'`,
  "style-src 'unsafe-inline'",
  "img-src data: blob:",
  "base-uri 'none'",
  "form-action 'none'",
].join("; ");

const parts = {
  "/*CSP*/": policy,
  "/*STYLE*/": readFileSync(options.style, "utf8"),
  "/*MODULE*/": readFileSync(options.module).toString("base64"),
  "<!--KNOWLEDGE-BASES-->": knowledgeBases,
  "/*SCRIPT*/": script,
};
let page = readFileSync(options.template, "utf8");
for (const [placeholder, text] of Object.entries(parts)) {
  if (!page.includes(placeholder)) throw new Error(`assemble: the template lacks ${placeholder}`);
  page = page.replace(placeholder, () => text);
}
const partial = `${options.output}.partial`;
writeFileSync(partial, page);
renameSync(partial, options.output);
