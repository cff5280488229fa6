// The evidence panel: the localisation first, then its reasons, the warnings, the candidates,
// what is ruled out, what cannot be told apart and the next muscles, as the window lists them.

import type { Evidence } from "./types";

export function showEvidence(list: HTMLElement, evidence: Evidence | null,
  markMuscle: (muscle: string) => void): void {
  list.replaceChildren();
  const add = (text: string, kind: "heading" | "line" | "localisation") => {
    const item = document.createElement("li");
    item.className = kind;
    item.textContent = kind === "line" ? `  ${text}` : text;
    list.append(item);
    return item;
  };
  if (!evidence) {
    add("Press \"Diagnosis\" to see the evidence for the findings in the lists.", "heading");
    return;
  }
  if (evidence.localisation) {
    add(evidence.localisation, "localisation");
    for (const reason of evidence.reasons) add(reason, "line");
  }
  const section = (heading: string, lines: string[]) => {
    if (lines.length === 0) return;
    add(heading, "heading");
    for (const line of lines) add(line, "line");
  };
  section("Warnings", evidence.warnings);
  section("Candidates", evidence.candidates);
  section("Ruled out", evidence.ruledOut);
  section("Cannot be told apart", evidence.cannotTellApart);
  if (evidence.nextMuscles.length > 0) {
    add("Next muscles to sample (choose one to find it on the diagram)", "heading");
    for (const next of evidence.nextMuscles) {
      const item = add(next.text, "line");
      const button = document.createElement("button");
      button.type = "button";
      button.className = "next-muscle";
      button.textContent = item.textContent;
      button.addEventListener("click", () => markMuscle(next.muscle));
      item.replaceChildren(button);
    }
  }
  if (list.childElementCount === 0) add("The findings point to no site.", "heading");
}
