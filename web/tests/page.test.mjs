// The page in a real browser against tavrel-cli from a native build: the same texts, the same
// explanation, the same examination files both ways, the same picture, and no request leaving
// the page. Run by web/tests/run (TAVREL_CLI names the native tavrel-cli).
import assert from "node:assert/strict";
import { mkdtempSync, readFileSync, statSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join, resolve } from "node:path";
import { after, before, describe, test } from "node:test";
import {
  assertNoRequestLeft, doubleClickMuscles, launch, listed, openPage, pagePath,
} from "./browser.mjs";
import { armKb as kb, findingArgs, runCli } from "./cli.mjs";

const scratch = mkdtempSync(join(tmpdir(), "tavrel-page-"));

// Textbook patterns of the standard knowledge base: roots, trunks, cords and nerves at their
// levels, with the controls an electromyographer samples (tests/kb/explain_patterns_test.cpp and
// scripts/snapshot-outputs hold the same).
const patterns = [
  { name: "upper trunk", normal: ["TRICEPS", "FIRST DORSAL INTEROSSEOUS"],
    abnormal: ["DELTOID", "BICEPS", "BRACHIORADIALIS", "SUPRASPINATUS", "INFRASPINATUS"] },
  { name: "radial nerve", normal: ["DELTOID"], abnormal: ["BRACHIALIS", "TRICEPS"] },
  { name: "posterior interosseous", normal: ["TRICEPS", "BRACHIORADIALIS"],
    abnormal: ["EXTENSOR DIGITORUM COMMUNIS", "EXTENSOR INDICIS", "EXTENSOR POLLICIS LONGUS"] },
  { name: "anterior interosseous", normal: ["ABDUCTOR POLLICIS BREVIS"],
    abnormal: ["FLEXOR POLLICIS LONGUS", "PRONATOR QUADRATUS"] },
  { name: "carpal tunnel", normal: ["FLEXOR POLLICIS LONGUS", "PRONATOR TERES", "FIRST DORSAL INTEROSSEOUS"],
    abnormal: ["ABDUCTOR POLLICIS BREVIS", "OPPONENS POLLICIS"] },
  { name: "ulnar at the elbow", normal: ["ABDUCTOR POLLICIS BREVIS", "EXTENSOR INDICIS", "FLEXOR POLLICIS LONGUS"],
    abnormal: ["FLEXOR CARPI ULNARIS", "FLEXOR DIGITORUM PROFUNDUS RING AND LITTLE",
      "ABDUCTOR DIGITI MINIMI", "FIRST DORSAL INTEROSSEOUS"] },
  { name: "C7 root", normal: ["DELTOID", "BICEPS", "FIRST DORSAL INTEROSSEOUS", "ABDUCTOR POLLICIS BREVIS"],
    abnormal: ["C7 PARASPINAL", "TRICEPS", "FLEXOR CARPI RADIALIS", "PRONATOR TERES"] },
  { name: "medial cord", normal: ["EXTENSOR INDICIS", "EXTENSOR DIGITORUM COMMUNIS", "TRICEPS"],
    abnormal: ["FIRST DORSAL INTEROSSEOUS", "ABDUCTOR DIGITI MINIMI", "ABDUCTOR POLLICIS BREVIS",
      "FLEXOR POLLICIS LONGUS", "FLEXOR CARPI ULNARIS"] },
  { name: "long thoracic", normal: ["C6 PARASPINAL", "DELTOID", "BICEPS", "PRONATOR TERES"],
    abnormal: ["SERRATUS ANTERIOR"] },
  { name: "no findings", normal: [], abnormal: [] },
];

let browser;
before(async () => { browser = await launch(); });
after(async () => { await browser?.close(); });

async function examine(pattern, options) {
  const opened = await openPage(browser, options);
  await doubleClickMuscles(opened.page, "normal", pattern.normal);
  await doubleClickMuscles(opened.page, "abnormal", pattern.abnormal);
  return opened;
}

test("the page is one file of at most 2 MB with both limbs' knowledge bases byte for byte", () => {
  assert.ok(statSync(pagePath).size <= 2_000_000, `${statSync(pagePath).size} bytes`);
  const page = readFileSync(pagePath, "utf8");
  for (const [limb, file] of [["upper", "brachial-plexus.txt"], ["lower", "lumbosacral-plexus.txt"]]) {
    const embedded = page.match(new RegExp(`data-limb="${limb}" data-file-name="${file}">([^<]*)<`));
    assert.ok(embedded, `${file} is embedded for the ${limb} limb`);
    assert.deepEqual(Buffer.from(embedded[1], "base64"), readFileSync(resolve("kb", file)));
  }
});

describe("Diagnosis in the page says what tavrel-cli says", () => {
  for (const pattern of patterns) {
    test(pattern.name, async () => {
      const opened = await examine(pattern);
      const { page } = opened;
      assert.deepEqual(await listed(page, "normal"), pattern.normal);
      assert.deepEqual(await listed(page, "abnormal"), pattern.abnormal);
      await page.click("#diagnosis");

      const diagnosis = JSON.parse(runCli("diagnose", kb, ...findingArgs(pattern), "--json"));
      assert.equal(await page.inputValue("#impression"), diagnosis.impressionText);
      assert.equal(await page.inputValue("#others"), diagnosis.othersText);
      const explain = runCli("explain", kb, ...findingArgs(pattern), "--json");
      assert.equal(await page.evaluate(() => window.tavrel.engine.callText("explain_json")), explain);
      const localisation = JSON.parse(explain).localisation;
      if (localisation)
        assert.equal(await page.textContent("#evidence li.localisation"), localisation);
      assertNoRequestLeft(opened);
      await opened.context.close();
    });
  }
});

describe("Examination files", () => {
  const pattern = patterns[0];

  test("findings saved in the page read in tavrel-cli", async () => {
    const opened = await examine(pattern);
    const [download] = await Promise.all([
      opened.page.waitForEvent("download"), opened.page.click("#save-findings")]);
    const saved = join(scratch, "from-page.json");
    await download.saveAs(saved);
    const expected = join(scratch, "from-cli.json");
    runCli("save-findings", kb, ...findingArgs(pattern), "-o", expected);
    assert.equal(readFileSync(saved, "utf8"), readFileSync(expected, "utf8"));
    assert.equal(runCli("diagnose", kb, "--findings", saved),
      runCli("diagnose", kb, ...findingArgs(pattern)));
    assertNoRequestLeft(opened);
    await opened.context.close();
  });

  test("findings saved by tavrel-cli open in the page, and a broken file changes nothing", async () => {
    const file = join(scratch, "cli.json");
    runCli("save-findings", kb, ...findingArgs(pattern), "-o", file);
    const opened = await openPage(browser);
    const { page } = opened;
    await page.setInputFiles("#open-findings-file", file);
    await page.waitForFunction(() => document.querySelectorAll("#abnormal-list option").length > 0);
    assert.deepEqual(await listed(page, "normal"), pattern.normal);
    assert.deepEqual(await listed(page, "abnormal"), pattern.abnormal);

    const broken = join(scratch, "broken.json");
    writeFileSync(broken, '{"format": "tavrel-examination", "version": 1e999}');
    await page.setInputFiles("#open-findings-file", broken);
    await page.waitForSelector("#message-dialog[open]");
    assert.match(await page.textContent("#message-text"),
      /The findings were not opened; the lists are as they were\.\s+broken\.json:1: error: not JSON at column \d+: number overflow/);
    assert.deepEqual(await listed(page, "abnormal"), pattern.abnormal);
    assertNoRequestLeft(opened);
    await opened.context.close();
  });
});

describe("The lists", () => {
  test("each muscle once, Delete, Clear, undo and redo through the model", async () => {
    const opened = await examine({ normal: ["BICEPS"], abnormal: ["DELTOID"] });
    const { page } = opened;
    await doubleClickMuscles(page, "abnormal", ["DELTOID"]);
    assert.equal(await page.textContent("#status-text"), "DELTOID is already listed as abnormal");
    await doubleClickMuscles(page, "abnormal", ["BICEPS"]);
    assert.equal(await page.textContent("#status-text"), "BICEPS moved from normal to abnormal");
    assert.deepEqual(await listed(page, "normal"), []);
    assert.deepEqual(await listed(page, "abnormal"), ["DELTOID", "BICEPS"]);

    await page.selectOption("#abnormal-list", { index: 0 });
    await page.click("#delete");
    assert.deepEqual(await listed(page, "abnormal"), ["BICEPS"]);
    await page.keyboard.press("Control+z");
    assert.deepEqual(await listed(page, "abnormal"), ["DELTOID", "BICEPS"]);
    await page.click("#clear");
    assert.deepEqual(await listed(page, "abnormal"), []);
    await page.click("#undo");
    assert.deepEqual(await listed(page, "abnormal"), ["DELTOID", "BICEPS"]);
    await page.click("#redo");
    assert.deepEqual(await listed(page, "abnormal"), []);
    await opened.context.close();
  });

  test("the keyboard walks the labels and Space adds the marked muscle", async () => {
    const opened = await openPage(browser);
    const { page } = opened;
    await page.check("#abnormal-radio");
    await page.keyboard.press("F6");
    const first = await page.evaluate(() => JSON.parse(window.tavrel.engine.callText("labels")).labels[0]);
    assert.match(await page.getAttribute("#diagram", "aria-description"), new RegExp(first.name, "i"));
    await page.keyboard.press("Space");
    assert.deepEqual(await listed(page, "abnormal"), [first.name]);
    await page.keyboard.press("ArrowDown");
    await page.keyboard.press("Space");
    assert.equal((await listed(page, "abnormal")).length, 2);
    await opened.context.close();
  });

  test("a knowledge base that cannot be read is refused with tavrel-cli's message; another loads", async () => {
    const opened = await openPage(browser);
    const { page } = opened;
    const bad = join(scratch, "bad.txt");
    writeFileSync(bad, "<HEADER>\nno columns here\n");
    let cliError = "";
    try {
      runCli("check", bad);
    } catch (error) {
      cliError = String(error.stderr);
    }
    const line = cliError.split("\n").find((text) => text.includes(": error: "));
    assert.ok(line, cliError);
    await page.setInputFiles("#load-file", bad);
    await page.waitForSelector("#message-dialog[open]");
    const message = await page.textContent("#message-text");
    assert.ok(message.includes(line.slice(line.indexOf("bad.txt"))), `${message}\n${line}`);
    assert.equal(await page.textContent("#kb-name"), "brachial-plexus.txt");

    // Another knowledge base from the disk replaces the standard one, and keeps the lists.
    await page.click("#message-ok");
    await doubleClickMuscles(page, "normal", ["BICEPS"]);
    await page.setInputFiles("#load-file", resolve("kb/example.txt"));
    await page.waitForFunction(() => document.getElementById("kb-name").textContent === "example.txt");
    const labels = await page.evaluate(() => JSON.parse(window.tavrel.engine.callText("labels")).labels);
    assert.deepEqual(labels.map((label) => label.name), ["DELTOID", "BICEPS", "BRACHIALIS", "TRICEPS"]);
    assert.deepEqual(await listed(page, "normal"), ["BICEPS"]);
    // Neither limb is chosen now, so that the upper limb's file can be chosen again.
    assert.equal(await page.inputValue("#limb"), "");
    await page.selectOption("#limb", "upper");
    await page.waitForFunction(() => document.getElementById("kb-name").textContent === "brachial-plexus.txt");
    await opened.context.close();
  });
});

describe("The picture", () => {
  // The page draws the module's SVG, which is tavrel-cli's SVG byte for byte. Rasterised, Qt and
  // Chromium differ where they anti-alias text and slanted bands: at most 3% of the pixels may
  // differ by more than 64 in a channel (1.5% do on Debian 12's fonts).
  const tolerance = 0.03;

  test("the diagram's SVG is tavrel-cli render's SVG", async () => {
    const pattern = patterns[0];
    const opened = await examine(pattern);
    const { page } = opened;
    await page.click("#diagnosis");
    const frame = await page.evaluate(() => JSON.parse(window.tavrel.engine.callText("state")).frame);
    const svg = join(scratch, "cli.svg");
    runCli("render", kb, ...findingArgs(pattern), "--frame", `${frame.width}x${frame.height}`, "-o", svg);
    assert.equal(await page.evaluate(() => window.tavrel.engine.callText("picture", { overlay: true })),
      readFileSync(svg, "utf8"));
    await opened.context.close();
  });

  test("the diagram with its findings looks as tavrel-cli render draws it", async () => {
    const pattern = patterns[1];
    const opened = await examine(pattern);
    const { page } = opened;
    await page.click("#diagnosis");
    await page.mouse.move(0, 0);
    const frame = await page.evaluate(() => JSON.parse(window.tavrel.engine.callText("state")).frame);
    const shot = await page.locator("#diagram > svg").screenshot();
    const png = join(scratch, "cli.png");
    runCli("render", kb, ...findingArgs(pattern), "--frame", `${frame.width}x${frame.height}`, "-o", png);
    const difference = await page.evaluate(async ([a, b]) => {
      const pixels = async (base64) => {
        const image = new Image();
        image.src = `data:image/png;base64,${base64}`;
        await image.decode();
        const canvas = new OffscreenCanvas(image.width, image.height);
        const context = canvas.getContext("2d");
        context.drawImage(image, 0, 0);
        return { width: image.width, height: image.height,
          data: context.getImageData(0, 0, image.width, image.height).data };
      };
      const [page, cli] = [await pixels(a), await pixels(b)];
      if (page.width !== cli.width || page.height !== cli.height)
        return { size: `${page.width}x${page.height} against ${cli.width}x${cli.height}` };
      let differing = 0;
      for (let i = 0; i < page.data.length; i += 4) {
        const far = Math.max(Math.abs(page.data[i] - cli.data[i]),
          Math.abs(page.data[i + 1] - cli.data[i + 1]), Math.abs(page.data[i + 2] - cli.data[i + 2]));
        if (far > 64) ++differing;
      }
      return { share: differing / (page.width * page.height) };
    }, [shot.toString("base64"), readFileSync(png).toString("base64")]);
    assert.equal(difference.size, undefined, difference.size);
    console.log(`picture: ${(difference.share * 100).toFixed(2)}% of pixels differ`);
    assert.ok(difference.share <= tolerance, `${(difference.share * 100).toFixed(2)}% of pixels differ`);
    assertNoRequestLeft(opened);
    await opened.context.close();
  });

  test("the report is a printable page with the texts and the diagram", async () => {
    const opened = await examine(patterns[1]);
    const { page } = opened;
    await page.click("#report");
    await page.waitForSelector("#report-dialog[open]");
    const frame = page.frameLocator("#report-frame");
    await frame.locator("img").waitFor();
    const text = await frame.locator("body").textContent();
    const diagnosis = JSON.parse(runCli("diagnose", kb, ...findingArgs(patterns[1]), "--json"));
    assert.ok(text.includes(diagnosis.othersText.trim()), text);
    assert.ok(await frame.locator("img").evaluate((image) => image.complete && image.naturalWidth === 1135));
    assertNoRequestLeft(opened);
    await opened.context.close();
  });
});

describe("The evidence panel", () => {
  test("a suggested next muscle, chosen, is marked on the diagram", async () => {
    const opened = await examine(patterns[7]);
    const { page } = opened;
    await page.click("#diagnosis");
    const next = page.locator("#evidence button.next-muscle").first();
    await next.waitFor();
    const explain = JSON.parse(await page.evaluate(() => window.tavrel.engine.callText("explain_json")));
    assert.ok(explain.nextMuscles.length > 0);
    await next.click();
    const mark = page.locator("#diagram > svg rect.page-mark[stroke='#005aff']");
    assert.equal(await mark.count(), 1);
    const labels = await page.evaluate(() => JSON.parse(window.tavrel.engine.callText("labels")).labels);
    const cell = labels.find((label) => label.name === explain.nextMuscles[0].muscle).cell;
    assert.equal(Number(await mark.getAttribute("x")), cell.left + 1);
    assert.match(await page.getAttribute("#diagram", "aria-description"),
      new RegExp(explain.nextMuscles[0].muscle, "i"));
    await opened.context.close();
  });
});
