// Debian's Chromium (or whichever `chromium` is on PATH, or TAVREL_CHROMIUM) driven headless by
// playwright-core, with the page opened from file:// as a colleague would open it.
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { existsSync } from "node:fs";
import { resolve } from "node:path";
import { pathToFileURL } from "node:url";
import { chromium } from "playwright-core";

export const pagePath = resolve(process.env.TAVREL_PAGE ?? "build/web/tavrel.html");
export const pageUrl = pathToFileURL(pagePath).href;

function chromiumPath() {
  if (process.env.TAVREL_CHROMIUM) return process.env.TAVREL_CHROMIUM;
  for (const name of ["chromium", "chromium-browser", "google-chrome"]) {
    try {
      return execFileSync("which", [name], { encoding: "utf8" }).trim();
    } catch {
      // not this one
    }
  }
  throw new Error("no chromium on PATH; set TAVREL_CHROMIUM to the browser");
}

export async function launch() {
  if (!existsSync(pagePath)) throw new Error(`${pagePath} is missing: build the web preset first`);
  // The flags keep Chromium from its own background connections, which a closed network refuses;
  // playwright passes --no-sandbox itself.
  return chromium.launch({
    executablePath: chromiumPath(),
    args: ["--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking",
      "--disable-component-update", "--disable-sync"],
  });
}

/// A fresh page at `width` × `height` with every request it makes recorded in `requests`; any
/// request that is not the page's own file is refused.
/// `hash` is the address's fragment the page opens with ("lower" for the lower limb).
export async function openPage(browser, { width = 1400, height = 1000, hash = "" } = {}) {
  const context = await browser.newContext({ viewport: { width, height }, acceptDownloads: true });
  const requests = [];
  context.on("request", (request) => requests.push(request.url()));
  await context.route("**/*", (route) =>
    route.request().url() === pageUrl ? route.continue() : route.abort());
  const page = await context.newPage();
  const problems = [];
  page.on("pageerror", (error) => problems.push(String(error)));
  page.on("console", (message) => {
    if (message.type() === "error") problems.push(message.text());
  });
  await page.goto(hash ? `${pageUrl}#${hash}` : pageUrl);
  await page.waitForSelector("body[data-ready]");
  const ready = await page.getAttribute("body", "data-ready");
  if (ready !== "true") throw new Error(`the page did not start: ${await page.textContent("#status-text")}`);
  return { page, context, requests, problems };
}

/// Double-clicks each muscle's label on the diagram, as an examiner does, after choosing the
/// list. The label's centre comes from the module's layout.
export async function doubleClickMuscles(page, list, muscles) {
  await page.check(`#${list}-radio`);
  const labels = await page.evaluate(() =>
    JSON.parse(window.tavrel.engine.callText("labels")).labels);
  const box = await page.locator("#diagram > svg").boundingBox();
  for (const muscle of muscles) {
    const label = labels.find((entry) => entry.name === muscle);
    if (!label) throw new Error(`the diagram has no label for ${muscle}`);
    await page.locator("#diagram").evaluate((element, x) => { element.scrollLeft = x; },
      Math.max(0, label.centre.x - 100));
    const scrolled = await page.locator("#diagram > svg").boundingBox();
    await page.mouse.dblclick(scrolled.x + label.centre.x, box.y + label.centre.y);
  }
}

export async function listed(page, list) {
  return page.$$eval(`#${list}-list option`, (options) => options.map((option) => option.text));
}

export function assertNoRequestLeft({ requests, problems }) {
  assert.deepEqual(requests, [pageUrl], "the page asked for nothing but itself");
  assert.deepEqual(problems, [], "no script error and no refused resource");
}

/// The page's explanation of its last Diagnosis, as `tavrel-cli explain --json` prints it.
export async function explainJson(page) {
  return page.evaluate(() => window.tavrel.engine.callText("explain_json"));
}

/// Saves the findings through the page's "Save findings…" into `path`.
export async function saveFindings(page, path) {
  const [download] = await Promise.all([page.waitForEvent("download"), page.click("#save-findings")]);
  await download.saveAs(path);
}
