// The page's figures, measured in headless Chromium: the file's size, the time from opening the
// file to the first drawn diagram, and the time of a Diagnosis and of its explanation in the
// module. Not a test: the numbers depend on the machine.
//   node web/tools/figures.mjs        (from the repository, after scripts/setup web)
import { statSync } from "node:fs";
import { doubleClickMuscles, launch, openPage, pagePath } from "../tests/browser.mjs";

const runs = 10;
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

// A lower trunk pattern with two sensory responses, so that the sensory rule is weighed too.
const normal = ["DELTOID", "BICEPS", "TRICEPS"];
const abnormal = ["FIRST DORSAL INTEROSSEOUS", "ABDUCTOR DIGITI MINIMI", "ABDUCTOR POLLICIS BREVIS",
  "EXTENSOR INDICIS", "FLEXOR POLLICIS LONGUS"];

const browser = await launch();
const drawnAt = [];
const drawnAfter = [];
for (let run = 0; run < runs; ++run) {
  const { page, context } = await openPage(browser);
  const figures = await page.evaluate(() => window.tavrel);
  drawnAt.push(figures.drawnAtMs);
  drawnAfter.push(figures.drawnAfterMs);
  await context.close();
}

const { page, context } = await openPage(browser);
await doubleClickMuscles(page, "normal", normal);
await doubleClickMuscles(page, "abnormal", abnormal);
await page.getByRole("combobox", { name: "ULNAR DIGIT 5 result" }).selectOption("reduced");
const timings = await page.evaluate((count) => {
  const time = (action) => {
    const taken = [];
    for (let i = 0; i < count; ++i) {
      const start = performance.now();
      action();
      taken.push(performance.now() - start);
    }
    return taken;
  };
  const { engine } = window.tavrel;
  return {
    diagnose: time(() => engine.callText("diagnose")),
    explain: time(() => engine.callText("explain_json")),
    button: time(() => document.getElementById("diagnosis").click()),
  };
}, 50);
await context.close();
await browser.close();

const ms = (value) => `${value.toFixed(1)} ms`;
console.log(`file: ${pagePath}, ${statSync(pagePath).size} bytes`);
console.log(`first drawn diagram: ${ms(median(drawnAt))} after navigation starts ` +
  `(${ms(median(drawnAfter))} after the script starts), median of ${runs}`);
console.log(`Diagnosis in the module: ${ms(median(timings.diagnose))}; explain JSON: ` +
  `${ms(median(timings.explain))}; the Diagnosis button with the page redrawn: ` +
  `${ms(median(timings.button))} (medians of 50)`);
