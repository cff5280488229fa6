// The study panel, as the window's: the grades of the listed muscle chosen in a list, the
// knowledge base's sensory responses, and the examination's details. It only shows and asks:
// each edit goes to the model as one operation, and what the model then holds comes back
// through `show`. The choices' items stand for the examination file's words in order.

import type { Engine } from "./engine";
import type { Details, FindingList, Grades, Refusal, SensoryResult, SensoryRow, State } from "./types";

const element = <T extends HTMLElement>(id: string) => document.getElementById(id) as T;

const motorUnitWords = ["normal", "neurogenic", "chronicReinnervation"] as const;
const recruitmentWords = ["normal", "reduced", "discrete", "none"] as const;
const resultWords: SensoryResult[] = ["normal", "reduced", "absent", "notDone"];
const sideWords = ["left", "right", "both"] as const;
// The details typed in a field, with the examination file's member each one is.
const textDetails = {
  "patient-name-field": "patientName", "patient-identifier-field": "patientIdentifier",
  "examiner-field": "examiner", "examination-date-field": "date",
  "clinical-question-field": "clinicalQuestion", "comment-field": "comment",
} as const;

/// The entry whose grades the panel shows.
export interface GradedEntry {
  list: FindingList;
  index: number;
  muscle: string;
}

// The word an item stands for (the first item stands for none), and the item of a word.
function wordOf<Word>(words: readonly Word[], choice: HTMLSelectElement): Word | undefined {
  return choice.selectedIndex > 0 ? words[choice.selectedIndex - 1] : undefined;
}

function itemOf<Word>(words: readonly Word[], word: Word | undefined): number {
  return word === undefined ? 0 : words.indexOf(word) + 1;
}

interface SensoryControls {
  response: string;
  result: HTMLSelectElement;
  amplitude: HTMLInputElement;
}

export class StudyPanel {
  private entry: GradedEntry | null = null;
  private rows: SensoryControls[] = [];
  private readonly fibrillations = element<HTMLSelectElement>("fibrillations-choice");
  private readonly motorUnits = element<HTMLSelectElement>("motor-units-choice");
  private readonly recruitment = element<HTMLSelectElement>("recruitment-choice");
  private readonly side = element<HTMLSelectElement>("side-choice");
  private readonly onsetDays = element<HTMLInputElement>("onset-days-field");

  constructor(private readonly engine: Engine, private readonly page: {
    show(state: State): void; status(text: string): void;
  }) {
    for (const choice of [this.fibrillations, this.motorUnits, this.recruitment])
      choice.addEventListener("change", () => this.gradeChosen());
    for (const id of Object.keys(textDetails))
      element(id).addEventListener("change", () => this.detailsEdited());
    for (const field of [this.side, this.onsetDays])
      field.addEventListener("change", () => this.detailsEdited());
  }

  /// The model's answer to an edit: its state shown, or its refusal said in the status line.
  private apply(operation: "set_grades" | "set_sensory" | "clear_sensory" | "set_details",
    request: object): void {
    const answer = this.engine.call<State & Refusal>(operation, request);
    if (answer.error) {
      this.page.status(answer.error);
      return;
    }
    this.page.show(answer);
    this.page.status("");
  }

  /// The grades of `entry`; no entry disables the editor.
  showGrades(entry: GradedEntry | null, grades: Grades): void {
    this.entry = entry;
    element("graded-muscle").textContent = entry
      ? `${entry.muscle} (${entry.list})` : "Select a listed muscle to grade it.";
    this.fibrillations.selectedIndex = grades.fibrillations === undefined ? 0 : grades.fibrillations + 1;
    this.motorUnits.selectedIndex = itemOf(motorUnitWords, grades.motorUnits);
    this.recruitment.selectedIndex = itemOf(recruitmentWords, grades.recruitment);
    for (const choice of [this.fibrillations, this.motorUnits, this.recruitment])
      choice.disabled = !entry;
  }

  private gradeChosen(): void {
    if (!this.entry) return;
    const grades: Grades = {
      fibrillations: this.fibrillations.selectedIndex > 0 ? this.fibrillations.selectedIndex - 1 : undefined,
      motorUnits: wordOf(motorUnitWords, this.motorUnits),
      recruitment: wordOf(recruitmentWords, this.recruitment),
    };
    this.apply("set_grades", { list: this.entry.list, index: this.entry.index, grades });
  }

  /// One row per response the model lists. The same rows are shown again in place, so that the
  /// keyboard stays where it was.
  showSensory(rows: SensoryRow[]): void {
    element("no-sensory-responses").hidden = rows.length > 0;
    const same = rows.length === this.rows.length &&
      rows.every((row, i) => row.response === this.rows[i].response);
    if (!same) this.buildSensoryRows(rows);
    rows.forEach((row, i) => {
      const { result, amplitude } = this.rows[i];
      result.selectedIndex = itemOf(resultWords, row.result);
      amplitude.value = row.amplitudeMicrovolts === undefined ? "" : String(row.amplitudeMicrovolts);
      amplitude.disabled = row.result === undefined || row.result === "notDone";
    });
  }

  private buildSensoryRows(rows: SensoryRow[]): void {
    const body = element("sensory-rows");
    body.replaceChildren();
    this.rows = rows.map((row) => {
      const line = document.createElement("tr");
      // The knowledge base's short label, as a study sheet writes it; the name in full on hover.
      const name = document.createElement("th");
      name.scope = "row";
      name.textContent = row.label;
      name.title = row.response;
      name.setAttribute("aria-label", row.response);
      name.setAttribute("aria-description", "A sensory response of the knowledge base");
      const result = document.createElement("select");
      result.className = "sensory-result";
      for (const text of ["—", "normal", "reduced", "absent", "not done"]) result.add(new Option(text));
      result.setAttribute("aria-label", `${row.response} result`);
      result.setAttribute("aria-description", "Normal, reduced, absent or not done; a dash for not recorded");
      const amplitude = document.createElement("input");
      amplitude.className = "sensory-amplitude";
      amplitude.inputMode = "decimal";
      amplitude.maxLength = 12;
      amplitude.size = 6;
      amplitude.setAttribute("aria-label", `${row.response} amplitude in microvolts`);
      amplitude.setAttribute("aria-description", "The amplitude measured, if any; empty for none");
      const controls = { response: row.response, result, amplitude };
      result.addEventListener("change", () => this.sensoryEdited(controls));
      amplitude.addEventListener("change", () => this.sensoryEdited(controls));
      line.append(name, cell(result), cell(amplitude));
      body.append(line);
      return controls;
    });
  }

  private sensoryEdited({ response, result, amplitude }: SensoryControls): void {
    const word = wordOf(resultWords, result);
    if (!word) {
      this.apply("clear_sensory", { response });
      return;
    }
    const typed = amplitude.value.trim();
    const request: { response: string; result: SensoryResult; amplitudeMicrovolts?: number } =
      { response, result: word };
    if (word !== "notDone" && typed !== "") {
      // The typed text read as the window reads it: a plain decimal number.
      const microvolts = /^[+]?(\d+\.?\d*|\.\d+)([eE][-+]?\d+)?$/.test(typed) ? Number(typed) : NaN;
      if (!(microvolts >= 0) || microvolts > 1e6) {
        this.page.status(`The amplitude of ${response} must be a number of microvolts, 0 or more; ` +
          `"${typed}" is not one.`);
        return;
      }
      request.amplitudeMicrovolts = microvolts;
    }
    this.apply("set_sensory", request);
  }

  showDetails(details: Details): void {
    for (const [id, key] of Object.entries(textDetails))
      element<HTMLInputElement>(id).value = details[key] ?? "";
    this.side.selectedIndex = itemOf(sideWords, details.side);
    this.onsetDays.value = details.onsetDays === undefined ? "" : String(details.onsetDays);
  }

  private detailsEdited(): void {
    const examination: Record<string, string | number> = {};
    for (const [id, key] of Object.entries(textDetails)) {
      const typed = element<HTMLInputElement>(id).value.trim();
      if (typed) examination[key] = typed;
    }
    const side = wordOf(sideWords, this.side);
    if (side) examination.side = side;
    const onset = this.onsetDays.value.trim();
    if (onset) {
      if (!/^\d{1,6}$/.test(onset)) {
        this.page.status(`The days since onset must be a whole number; "${onset}" is not one.`);
        return;
      }
      examination.onsetDays = Number(onset);
    }
    this.apply("set_details", { examination });
  }

  /// Take the keyboard to the grades editor, the first sensory response, or the details.
  focusGrades(): void { this.fibrillations.focus(); }
  focusSensory(): void { this.rows[0]?.result.focus(); }
  focusDetails(): void { element("patient-name-field").focus(); }
}

function cell(control: HTMLElement): HTMLTableCellElement {
  const item = document.createElement("td");
  item.append(control);
  return item;
}
