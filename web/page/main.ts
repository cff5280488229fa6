// The page: the window's work over the examination model in the module. It shows what the model
// answers and routes the examiner's actions to the model's operations; the words around them
// (status lines, messages) are the page's, as the window's are the window's.

import { Engine } from "./engine";
import { DiagramView } from "./diagram_view";
import { bytesToBase64, base64ToBytes } from "./bytes";
import { showEvidence } from "./evidence";
import { StudyPanel, type GradedEntry } from "./study";
import type { AddAnswer, FindingList, Refusal, State } from "./types";

const element = <T extends HTMLElement>(id: string) => document.getElementById(id) as T;

class Page {
  private state!: State;
  private readonly diagram: DiagramView;
  private readonly study: StudyPanel;
  // The list whose selected entry the study panel grades: the one last chosen in.
  private gradedList: FindingList | null = null;

  constructor(private readonly engine: Engine) {
    this.diagram = new DiagramView(engine, element("diagram"), element("tooltip"), {
      picked: (muscle) => this.addMuscle(muscle),
    });
    this.study = new StudyPanel(engine, {
      show: (state) => this.show(state), status: (text) => this.status(text),
    });
    this.wire();
  }

  /// Loads the shipped knowledge base of `limb`, embedded in the page.
  loadLimb(limb: string): boolean {
    const kb = document.querySelector<HTMLElement>(`script.tavrel-kb[data-limb="${limb}"]`);
    if (!kb) return false;
    element<HTMLSelectElement>("limb").value = limb;
    return this.loadText(base64ToBytes(kb.textContent!.trim()), kb.dataset.fileName!);
  }

  loadText(bytes: Uint8Array, fileName: string): boolean {
    const frame = this.diagram.wantedFrame();
    const answer = this.engine.call<State & Refusal & { lacking: string[]; smallest: Size }>(
      "load", { bytes: bytesToBase64(bytes), fileName, width: frame.width, height: frame.height });
    if (answer.error) {
      this.message(`The knowledge base was not loaded; nothing has changed.\n\n${answer.error}`);
      return false;
    }
    this.diagram.loaded(answer.smallest);
    this.show(answer);
    if (answer.lacking.length > 0)
      this.message(`The loaded knowledge base has no muscle named ${answer.lacking.join(", ")}; ` +
        "these names are kept in the lists.");
    return true;
  }

  private chosenList(): FindingList {
    return element<HTMLInputElement>("abnormal-radio").checked ? "abnormal" : "normal";
  }

  private addMuscle(muscle: string): void {
    const answer = this.engine.call<AddAnswer>("add", { list: this.chosenList(), muscle });
    if (answer.error) return;
    this.show(answer.state);
    const other = answer.list === "normal" ? "abnormal" : "normal";
    const said = { added: "", alreadyListed: `${muscle} is already listed as ${answer.list}`,
      moved: `${muscle} moved from ${other} to ${answer.list}` }[answer.outcome];
    this.status(said);
    element<HTMLSelectElement>(`${answer.list}-list`).selectedIndex = answer.index;
    this.gradedList = answer.list;
    this.showGrades();
  }

  private gradedEntry(): GradedEntry | null {
    if (!this.gradedList) return null;
    const index = element<HTMLSelectElement>(`${this.gradedList}-list`).selectedIndex;
    const muscle = this.state[this.gradedList][index];
    return index >= 0 && muscle ? { list: this.gradedList, index, muscle } : null;
  }

  private showGrades(): void {
    const entry = this.gradedEntry();
    this.study.showGrades(entry, entry ? this.state.grades[entry.list][entry.index] : {});
  }

  private removeSelected(list: FindingList): void {
    const select = element<HTMLSelectElement>(`${list}-list`);
    const index = select.selectedIndex;
    if (index < 0) return;
    this.show(this.engine.call<State>("remove", { list, index }));
    select.selectedIndex = Math.min(index, select.options.length - 1);
  }

  private diagnose(): void {
    if (!this.state.loaded) {
      this.message("No knowledge base is loaded yet. Press \"Load\" and choose one first.");
      return;
    }
    const answer = this.engine.call<State & Refusal>("diagnose");
    if (answer.error) {
      this.message(answer.error);
      return;
    }
    this.show(answer);
  }

  private operate(operation: "clear" | "undo" | "redo"): void {
    // An undo or a redo that brings another knowledge base back gives its smallest frame.
    const answer = this.engine.call<State & { smallest?: Size }>(operation);
    if (answer.smallest)
      this.diagram.loaded(answer.smallest);
    this.show(answer);
    this.status("");
  }

  /// Shows the model's state: the diagram, the lists, the texts, the evidence and the buttons.
  show(state: State): void {
    this.state = state;
    this.diagram.show(state, element<HTMLInputElement>("overlay").checked);
    for (const list of ["normal", "abnormal"] as const) {
      const select = element<HTMLSelectElement>(`${list}-list`);
      const selected = select.selectedIndex;
      select.replaceChildren(...state[list].map((name) => new Option(name)));
      select.selectedIndex = Math.min(selected, state[list].length - 1);
    }
    const results = state.results;
    for (const [id, text] of [["impression", results?.impressionText], ["others", results?.othersText]]) {
      const box = element<HTMLTextAreaElement>(id!);
      box.value = text ?? "";
      box.classList.toggle("out-of-date", results?.outOfDate ?? false);
      box.setAttribute("aria-description", results?.outOfDate
        ? "Out of date: the lists or the knowledge base changed since the last Diagnosis"
        : box.id === "impression" ? "The sites the findings implicate, from the last Diagnosis"
        : "The further sites the findings leave open, from the last Diagnosis");
    }
    showEvidence(element("evidence"), state.evidence, (muscle) => this.diagram.markMuscle(muscle));
    this.showGrades();
    this.study.showSensory(state.sensory);
    this.study.showDetails(state.details);
    element<HTMLButtonElement>("undo").disabled = !state.canUndo;
    element<HTMLButtonElement>("redo").disabled = !state.canRedo;
    const kb = element("kb-name");
    kb.textContent = state.fileName;
    kb.title = state.description;
    const limb = document.querySelector<HTMLElement>(
      `script.tavrel-kb[data-file-name="${CSS.escape(state.fileName)}"]`)?.dataset.limb;
    // A file loaded from the disk is neither limb's, so that either can be chosen again.
    element<HTMLSelectElement>("limb").value = limb ?? "";
    const warnings = element<HTMLButtonElement>("load-warnings");
    warnings.hidden = state.warnings.length === 0;
    warnings.textContent = `${state.warnings.length} warning${state.warnings.length === 1 ? "" : "s"}`;
  }

  private status(text: string): void {
    element("status-text").textContent = text;
  }

  private message(text: string): void {
    element("message-text").textContent = text;
    element<HTMLDialogElement>("message-dialog").showModal();
  }

  private hasFindings(): boolean {
    const { normal, abnormal, sensory, details } = this.state;
    return normal.length + abnormal.length > 0 || sensory.some((row) => row.result) ||
      Object.keys(details).length > 0;
  }

  private saveFindings(): void {
    const answer = this.engine.call<Refusal & { text: string }>("save_findings");
    if (answer.error) {
      this.message(`The findings were not saved.\n\n${answer.error}`);
      return;
    }
    const { text } = answer;
    const name = (this.state.fileName.replace(/\.[^.]*$/, "") || "examination") + "-findings.json";
    download(new Blob([text], { type: "application/json" }), name);
  }

  private async openFindings(file: File): Promise<void> {
    const bytes = new Uint8Array(await file.arrayBuffer());
    const answer = this.engine.call<Refusal & { warning: string; droppedRepeats: string[]; state: State }>(
      "open_findings", { bytes: bytesToBase64(bytes), fileName: file.name });
    if (answer.error) {
      this.message(`The findings were not opened; the lists are as they were.\n\n${answer.error}`);
      return;
    }
    this.show(answer.state);
    const warnings = [];
    if (answer.warning) warnings.push(answer.warning);
    if (answer.droppedRepeats.length > 0)
      warnings.push(`The file lists ${answer.droppedRepeats.join(", ")} more than once; the lists ` +
        "keep each muscle once (abnormal for a muscle listed as both).");
    if (warnings.length > 0) this.message(warnings.join("\n\n"));
  }

  private showReport(): void {
    if (!this.state.loaded) return;
    const date = new Date();
    const iso = `${date.getFullYear()}-${String(date.getMonth() + 1).padStart(2, "0")}-` +
      String(date.getDate()).padStart(2, "0");
    const html = this.engine.callText("report",
      { date: iso, overlay: element<HTMLInputElement>("overlay").checked });
    if (html.startsWith("{")) return; // a refusal: nothing is loaded
    // The report runs a Diagnosis when the texts are missing or out of date.
    this.show(this.engine.call<State>("state"));
    element<HTMLIFrameElement>("report-frame").srcdoc = html;
    element<HTMLDialogElement>("report-dialog").showModal();
  }

  private wire(): void {
    const click = (id: string, action: () => void) => element(id).addEventListener("click", action);
    click("diagnosis", () => this.diagnose());
    click("clear", () => this.operate("clear"));
    click("undo", () => this.operate("undo"));
    click("redo", () => this.operate("redo"));
    click("delete", () => this.removeSelected(this.chosenList()));
    click("save-findings", () => this.saveFindings());
    click("report", () => this.showReport());
    click("load", () => element("load-file").click());
    element<HTMLSelectElement>("limb").addEventListener("change",
      (event) => this.loadLimb((event.target as HTMLSelectElement).value));
    click("open-findings", () => {
      if (this.hasFindings() && !confirm(`The finding lists hold ${this.state.normal.length} normal ` +
          `and ${this.state.abnormal.length} abnormal muscles, with the study's grades, sensory ` +
          "responses and details. Replace them with the opened findings?"))
        return;
      element("open-findings-file").click();
    });
    click("load-warnings", () => this.message(this.state.warnings.join("\n")));
    click("print-report", () => element<HTMLIFrameElement>("report-frame").contentWindow?.print());
    click("close-report", () => element<HTMLDialogElement>("report-dialog").close());
    click("message-ok", () => element<HTMLDialogElement>("message-dialog").close());
    element("overlay").addEventListener("change", () => this.show(this.state));
    element<HTMLInputElement>("load-file").addEventListener("change", async (event) => {
      const input = event.target as HTMLInputElement;
      const file = input.files?.[0];
      input.value = "";
      if (file) this.loadText(new Uint8Array(await file.arrayBuffer()), file.name);
    });
    element<HTMLInputElement>("open-findings-file").addEventListener("change", async (event) => {
      const input = event.target as HTMLInputElement;
      const file = input.files?.[0];
      input.value = "";
      if (file) await this.openFindings(file);
    });
    for (const list of ["normal", "abnormal"] as const) {
      element(`${list}-list`).addEventListener("change", () => {
        this.gradedList = list;
        this.showGrades();
      });
      element(`${list}-list`).addEventListener("keydown", (event) => {
        if (event.key === "Delete") {
          event.preventDefault();
          this.removeSelected(list);
        }
      });
    }
    window.addEventListener("resize", () => this.diagram.fit());
    // As the window asks before it closes with findings in the lists.
    window.addEventListener("beforeunload", (event) => {
      if (this.hasFindings()) event.preventDefault();
    });
    document.addEventListener("keydown", (event) => this.shortcut(event));
  }

  // The window's shortcuts: Alt+letter for the buttons and radios (also as accesskeys), Ctrl+Z
  // and Ctrl+Shift+Z for undo and redo, F6 to the diagram, Ctrl+G, Ctrl+J and Ctrl+I to the
  // study panel's grades, sensory responses and details.
  private shortcut(event: KeyboardEvent): void {
    if (event.key === "F6") {
      event.preventDefault();
      element("diagram").focus();
      return;
    }
    const study = { g: () => this.study.focusGrades(), j: () => this.study.focusSensory(),
      i: () => this.study.focusDetails() }[event.key.toLowerCase()];
    if ((event.ctrlKey || event.metaKey) && !event.shiftKey && !event.altKey && study) {
      event.preventDefault();
      study();
      return;
    }
    // In a text field Ctrl+Z takes back the typing, as a field in the window does.
    const typing = event.target instanceof HTMLInputElement && event.target.type !== "checkbox" &&
      event.target.type !== "radio";
    if ((event.ctrlKey || event.metaKey) && event.key.toLowerCase() === "z" && !typing) {
      event.preventDefault();
      this.operate(event.shiftKey ? "redo" : "undo");
      return;
    }
    if (!event.altKey || event.ctrlKey) return;
    const target = { l: "load", d: "diagnosis", e: "delete", c: "clear", n: "normal-radio",
      a: "abnormal-radio" }[event.key.toLowerCase()];
    if (!target) return;
    event.preventDefault();
    element(target).click();
  }
}

interface Size { width: number; height: number }

function download(blob: Blob, name: string): void {
  const link = document.createElement("a");
  link.href = URL.createObjectURL(blob);
  link.download = name;
  link.click();
  setTimeout(() => URL.revokeObjectURL(link.href), 0);
}

async function start(): Promise<void> {
  const started = performance.now();
  const moduleBytes = base64ToBytes(element("tavrel-module").textContent!.trim());
  const engine = await Engine.start(moduleBytes);
  const page = new Page(engine);
  // The limb named in the address (tavrel.html#lower), as `tavrel --limb lower`; else the first.
  const asked = location.hash.slice(1);
  if (!page.loadLimb(asked)) page.loadLimb(document.querySelector<HTMLElement>("script.tavrel-kb")!.dataset.limb!);
  // For the tests and the figures: when the first diagram was drawn (after the script started,
  // and after the page's navigation started), and the engine itself.
  (window as unknown as { tavrel: object }).tavrel = {
    engine, drawnAfterMs: performance.now() - started, drawnAtMs: performance.now(),
  };
  document.body.dataset.ready = "true";
}

start().catch((error) => {
  document.body.dataset.ready = "failed";
  element("status-text").textContent = `Tavrel could not start: ${error}`;
});
