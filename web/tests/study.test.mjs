// The study in the page: grades, sensory responses and the examination's details entered from
// the keyboard, saved as a version 2 examination file that tavrel-cli explains as the page does,
// a version 2 file from tavrel-cli opened in the page, the report's study sections, and the
// lower limb's shipped knowledge base diagnosed as tavrel-cli diagnoses it.
import assert from "node:assert/strict";
import { mkdtempSync, readFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { after, before, describe, test } from "node:test";
import {
  assertNoRequestLeft, doubleClickMuscles, explainJson, launch, listed, openPage, saveFindings,
} from "./browser.mjs";
import { armKb, findingArgs, legKb, runCli } from "./cli.mjs";

const scratch = mkdtempSync(join(tmpdir(), "tavrel-study-"));

// Hand muscles abnormal, the arm's upper roots normal: C8 root, lower trunk or medial cord,
// which the ulnar digit 5 and medial antebrachial cutaneous responses tell apart.
const hand = {
  normal: ["DELTOID", "BICEPS", "TRICEPS"],
  abnormal: ["FIRST DORSAL INTEROSSEOUS", "ABDUCTOR DIGITI MINIMI", "ABDUCTOR POLLICIS BREVIS",
    "EXTENSOR INDICIS", "FLEXOR POLLICIS LONGUS"],
};

let browser;
before(async () => { browser = await launch(); });
after(async () => { await browser?.close(); });

const state = (page) => page.evaluate(() => JSON.parse(window.tavrel.engine.callText("state")));

// Chooses `item` of the focused closed list box with the arrow keys, from its first item.
async function chooseWithKeys(page, item) {
  await page.keyboard.press("Home");
  for (let i = 0; i < item; ++i) await page.keyboard.press("ArrowDown");
}

// Types `text` into the field named `name` and leaves it, as an examiner finishes a field.
async function typeInto(page, name, text) {
  const field = page.getByRole("textbox", { name, exact: true });
  await field.focus();
  await page.keyboard.type(text);
  await page.keyboard.press("Tab");
}

// The whole study of `hand`, entered from the keyboard: the first abnormal muscle graded, the
// two responses that decide C8 from the lower trunk recorded normal, and the details.
async function enterStudy(page) {
  await doubleClickMuscles(page, "normal", hand.normal);
  await doubleClickMuscles(page, "abnormal", hand.abnormal);
  await page.focus("#abnormal-list");
  await page.keyboard.press("Home");
  assert.equal(await page.textContent("#graded-muscle"), "FIRST DORSAL INTEROSSEOUS (abnormal)");
  await page.keyboard.press("Control+g");
  assert.equal(await page.evaluate(() => document.activeElement.getAttribute("aria-label")),
    "Fibrillations and positive sharp waves");
  await chooseWithKeys(page, 3); // 2+
  await page.keyboard.press("Tab");
  await chooseWithKeys(page, 2); // neurogenic
  await page.keyboard.press("Tab");
  await chooseWithKeys(page, 2); // reduced

  await page.keyboard.press("Control+j");
  assert.equal(await page.evaluate(() => document.activeElement.getAttribute("aria-label")),
    "LATERAL ANTEBRACHIAL CUTANEOUS result");
  for (const response of ["ULNAR DIGIT 5", "MEDIAL ANTEBRACHIAL CUTANEOUS"]) {
    await page.getByRole("combobox", { name: `${response} result` }).focus();
    await chooseWithKeys(page, 1); // normal
  }
  await typeInto(page, "ULNAR DIGIT 5 amplitude in microvolts", "14.5");

  await page.keyboard.press("Control+i");
  assert.equal(await page.evaluate(() => document.activeElement.getAttribute("aria-label")),
    "Patient name");
  await page.keyboard.type("Ada Example");
  await page.keyboard.press("Tab");
  await page.keyboard.type("MRN 0042");
  await page.keyboard.press("Tab");
  await chooseWithKeys(page, 2); // right
  await typeInto(page, "Examiner", "Dr. B");
  await typeInto(page, "Date of examination", "2027-01-04");
  await typeInto(page, "Days since onset", "30");
  await typeInto(page, "Clinical question", "Weak hand after a fall");
}

describe("The study panel", () => {
  test("grades, sensory responses and details from the keyboard, each one undo step", async () => {
    const opened = await openPage(browser);
    const { page } = opened;
    await enterStudy(page);
    const study = await state(page);
    assert.deepEqual(study.grades.abnormal[0],
      { fibrillations: 2, motorUnits: "neurogenic", recruitment: "reduced" });
    const ulnar = study.sensory.find((row) => row.response === "ULNAR DIGIT 5");
    assert.deepEqual(ulnar, { response: "ULNAR DIGIT 5", label: ulnar.label, result: "normal",
      amplitudeMicrovolts: 14.5 });
    assert.deepEqual(study.details, { patientName: "Ada Example", patientIdentifier: "MRN 0042",
      side: "right", examiner: "Dr. B", date: "2027-01-04", onsetDays: 30,
      clinicalQuestion: "Weak hand after a fall" });
    // The badge writes the grades beside the muscle's letter on the diagram.
    assert.ok((await page.locator("#diagram > svg").innerHTML()).includes(">2+ NG R-<"));

    await page.focus("#undo");
    await page.keyboard.press("Control+z");
    const undone = await state(page);
    assert.equal(undone.details.clinicalQuestion, undefined);
    assert.equal(undone.details.onsetDays, 30);
    assert.equal(await page.inputValue("#clinical-question-field"), "");
    await page.keyboard.press("Control+z");
    assert.equal((await state(page)).details.onsetDays, undefined);
    await page.click("#redo");
    await page.click("#redo");
    assert.deepEqual((await state(page)).details, study.details);

    // A typed amplitude that is no number is said in the status line and changes nothing.
    await typeInto(page, "ULNAR DIGIT 5 amplitude in microvolts", "x");
    assert.equal(await page.textContent("#status-text"),
      'The amplitude of ULNAR DIGIT 5 must be a number of microvolts, 0 or more; "14.5x" is not one.');
    assert.deepEqual((await state(page)).sensory, study.sensory);
    // A date off the calendar is refused in the model's words, as in the window.
    await page.fill("#examination-date-field", "");
    await typeInto(page, "Date of examination", "2027-02-30");
    assert.equal(await page.textContent("#status-text"),
      "the date of examination is not a calendar date written YYYY-MM-DD");
    assert.deepEqual((await state(page)).details, study.details);
    assertNoRequestLeft(opened);
    await opened.context.close();
  });

  test("the panel's parts and controls carry the window's accessible names", async () => {
    const opened = await openPage(browser);
    const { page } = opened;
    const named = [
      ["region", "Study"], ["group", "Grades"], ["group", "Sensory responses"],
      ["group", "Examination details"], ["combobox", "Fibrillations and positive sharp waves"],
      ["combobox", "Motor unit potentials"], ["combobox", "Recruitment"],
      ["combobox", "MEDIAN DIGIT 1 result"], ["textbox", "MEDIAN DIGIT 1 amplitude in microvolts"],
      ["textbox", "Patient name"], ["textbox", "Patient identifier"], ["combobox", "Side examined"],
      ["textbox", "Examiner"], ["textbox", "Date of examination"], ["textbox", "Days since onset"],
      ["textbox", "Clinical question"], ["textbox", "Comment"], ["combobox", "Limb"],
    ];
    for (const [role, name] of named)
      assert.equal(await page.getByRole(role, { name, exact: true }).count(), 1, `${role} ${name}`);
    // Without a listed muscle chosen there is nothing to grade.
    assert.ok(await page.getByRole("combobox", { name: "Recruitment", exact: true }).isDisabled());
    await opened.context.close();
  });

  test("a study saved in the page explains in tavrel-cli as in the page, and reports alike", async () => {
    const opened = await openPage(browser);
    const { page } = opened;
    await enterStudy(page);
    await page.click("#diagnosis");
    const saved = join(scratch, "study.json");
    await saveFindings(page, saved);
    assert.equal(JSON.parse(readFileSync(saved, "utf8")).version, 2);
    assert.equal(await explainJson(page), runCli("explain", armKb, "--findings", saved, "--json"));
    const explained = JSON.parse(await explainJson(page));
    assert.equal(await page.textContent("#evidence li.localisation"), explained.localisation);

    // The report holds the study's sections, from the same report content as tavrel-cli's.
    await page.click("#report");
    await page.waitForSelector("#report-dialog[open]");
    const html = await page.getAttribute("#report-frame", "srcdoc");
    const date = html.match(/Report made:<\/b> (\d{4}-\d{2}-\d{2})/)?.[1];
    assert.ok(date, "the report says when it was made");
    const cliReport = join(scratch, "report.html");
    runCli("report", armKb, "--findings", saved, "-o", cliReport, "--date", date);
    const withoutPicture = (text) => text.replace(/<img src="[^"]*"/, '<img src=""');
    assert.equal(withoutPicture(html), withoutPicture(readFileSync(cliReport, "utf8")));
    const text = await page.frameLocator("#report-frame").locator("body").textContent();
    for (const part of ["Ada Example", "Weak hand after a fall", "2027-01-04", "ULNAR DIGIT 5", "14.5"])
      assert.ok(text.includes(part), `${part} is in the report`);
    assertNoRequestLeft(opened);
    await opened.context.close();
  });

  test("a version 2 file from tavrel-cli opens in the page with its sensory responses and onset", async () => {
    const file = join(scratch, "cli-study.json");
    runCli("save-findings", armKb, ...findingArgs(hand),
      "--sensory-normal", "ULNAR DIGIT 5", "MEDIAL ANTEBRACHIAL CUTANEOUS", "--onset-days", "30", "-o", file);
    const opened = await openPage(browser);
    const { page } = opened;
    await page.setInputFiles("#open-findings-file", file);
    await page.waitForFunction(() => document.querySelectorAll("#abnormal-list option").length > 0);
    assert.deepEqual(await listed(page, "abnormal"), hand.abnormal);
    assert.equal(await page.getByRole("combobox", { name: "ULNAR DIGIT 5 result" })
      .evaluate((choice) => choice.selectedOptions[0].text), "normal");
    assert.equal(await page.inputValue("#onset-days-field"), "30");
    await page.click("#diagnosis");
    assert.equal(await explainJson(page), runCli("explain", armKb, "--findings", file, "--json"));
    assert.equal(await page.inputValue("#impression"),
      JSON.parse(runCli("explain", armKb, "--findings", file, "--json")).impressionText);
    assertNoRequestLeft(opened);
    await opened.context.close();
  });
});

describe("The lower limb", () => {
  // Foot drop from a common fibular lesion at the fibular head: the fibular muscles below the
  // knee abnormal; the short head of biceps femoris (the sciatic's fibular division above the
  // knee), tibialis posterior and gluteus medius (L5 outside the fibular nerve), the tibial
  // nerve's gastrocnemius and the L5 paraspinal normal.
  const footDrop = {
    normal: ["BICEPS FEMORIS SHORT HEAD", "TIBIALIS POSTERIOR", "GLUTEUS MEDIUS",
      "MEDIAL GASTROCNEMIUS", "L5 PARASPINAL"],
    abnormal: ["TIBIALIS ANTERIOR", "EXTENSOR HALLUCIS LONGUS", "EXTENSOR DIGITORUM BREVIS",
      "PERONEUS LONGUS"],
  };

  test("the limb's choice draws the lumbosacral diagram, and foot drop diagnoses as in tavrel-cli", async () => {
    const opened = await openPage(browser);
    const { page } = opened;
    assert.deepEqual(await page.$$eval("#limb option:enabled", (options) => options.map((option) => option.value)),
      ["upper", "lower"]);
    await page.selectOption("#limb", "lower");
    await page.waitForFunction(() => document.getElementById("kb-name").textContent === "lumbosacral-plexus.txt");
    const frame = (await state(page)).frame;
    const plain = join(scratch, "leg.svg");
    runCli("render", legKb, "--frame", `${frame.width}x${frame.height}`, "-o", plain);
    assert.equal(await page.evaluate(() => window.tavrel.engine.callText("picture", { overlay: false })),
      readFileSync(plain, "utf8"));
    assert.equal(await page.getByRole("combobox", { name: "SUPERFICIAL FIBULAR SENSORY result" }).count(), 1);

    await doubleClickMuscles(page, "normal", footDrop.normal);
    await doubleClickMuscles(page, "abnormal", footDrop.abnormal);
    assert.deepEqual(await listed(page, "normal"), footDrop.normal);
    assert.deepEqual(await listed(page, "abnormal"), footDrop.abnormal);
    await page.getByRole("combobox", { name: "SUPERFICIAL FIBULAR SENSORY result" }).selectOption("reduced");
    await page.click("#diagnosis");
    const args = [...findingArgs(footDrop), "--sensory-abnormal", "SUPERFICIAL FIBULAR SENSORY"];
    const explained = runCli("explain", legKb, ...args, "--json");
    assert.equal(await explainJson(page), explained);
    assert.equal(await page.inputValue("#impression"), JSON.parse(explained).impressionText);
    assert.match(JSON.parse(explained).localisation, /fibular/i);
    assert.equal(await page.textContent("#evidence li.localisation"), JSON.parse(explained).localisation);
    const diagnosis = JSON.parse(runCli("diagnose", legKb, ...findingArgs(footDrop), "--json"));
    assert.equal(JSON.parse(await page.evaluate(() => window.tavrel.engine.callText("diagnosis_json"))).impressionText,
      diagnosis.impressionText);
    assertNoRequestLeft(opened);
    await opened.context.close();
  });

  test("the address #lower opens the page on the lower limb", async () => {
    const opened = await openPage(browser, { hash: "lower" });
    assert.equal(await opened.page.textContent("#kb-name"), "lumbosacral-plexus.txt");
    assert.equal(await opened.page.inputValue("#limb"), "lower");
    await opened.context.close();
  });
});
