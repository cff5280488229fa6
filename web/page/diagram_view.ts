// The diagram: the module's SVG picture in the page, laid out in the room the page gives it (no
// smaller than the frame in which its labels stay apart, so that a double-click adds the muscle
// it lands on), with the window's mouse and keyboard: double-click to pick, a tooltip under the
// pointer, F6 then arrows to walk the labels, Space to pick the marked one.

import type { Engine } from "./engine";
import type { Label, Picked, State } from "./types";

interface Size { width: number; height: number }

// The picture's designed proportions, as the window starts.
const designed: Size = { width: 1135, height: 502 };
const svgNamespace = "http://www.w3.org/2000/svg";
const directions: Record<string, string> = {
  ArrowLeft: "left", ArrowRight: "right", ArrowUp: "up", ArrowDown: "down",
};

export class DiagramView {
  private smallest: Size = { width: 1, height: 1 };
  private labels: Label[] = [];
  private marked = -1;
  private selected = "";
  private overlay = true;
  private frame: Size = { width: 0, height: 0 };
  private readonly description: string;

  constructor(private readonly engine: Engine, private readonly container: HTMLElement,
    private readonly tooltip: HTMLElement, private readonly actions: { picked(muscle: string): void }) {
    this.description = container.getAttribute("aria-description") ?? "";
    container.addEventListener("dblclick", (event) => this.onDoubleClick(event));
    container.addEventListener("mousemove", (event) => this.onHover(event));
    container.addEventListener("mouseleave", () => { this.tooltip.hidden = true; });
    container.addEventListener("keydown", (event) => this.onKey(event));
    container.addEventListener("focus", () => this.moveMark(this.marked >= 0 ? this.marked : 0));
    container.addEventListener("blur", () => this.drawMark());
  }

  /// A newly loaded knowledge base: its smallest legible frame, and no muscle chosen yet.
  loaded(smallest: Size): void {
    this.smallest = smallest;
    this.selected = "";
  }

  /// The frame the diagram should be laid out in: the room's width at the designed proportions,
  /// but leaving the lists and the texts in view on a wide screen, and no smaller than the
  /// smallest legible frame.
  wantedFrame(): Size {
    const room = this.container.clientWidth || designed.width;
    const width = Math.max(room, this.smallest.width);
    const proportional = Math.round((width * designed.height) / designed.width);
    const height = Math.max(Math.min(proportional, Math.round(window.innerHeight * 0.6)),
      this.smallest.height);
    return { width, height };
  }

  /// Lays the diagram out again when the room changed.
  fit(): void {
    const wanted = this.wantedFrame();
    if (wanted.width === this.frame.width && wanted.height === this.frame.height) return;
    const state = this.engine.call<State>("set_frame", wanted);
    this.frame = state.frame;
    this.draw();
  }

  show(state: State, overlay: boolean): void {
    this.overlay = overlay;
    this.frame = state.frame;
    this.draw();
    this.fit();
  }

  /// Marks `muscle`'s cell, as a suggested next muscle chosen in the evidence panel, and brings
  /// it into view; the keyboard's mark moves there too.
  markMuscle(muscle: string): void {
    const index = this.labels.findIndex((label) => label.name.toUpperCase() === muscle.toUpperCase());
    if (index < 0) return;
    this.selected = this.labels[index].name;
    this.marked = index;
    this.container.focus();
    this.moveMark(index);
    const centre = this.labels[index].centre;
    this.container.scrollTo({ left: centre.x - this.container.clientWidth / 2 });
  }

  private draw(): void {
    this.container.innerHTML = this.engine.callText("picture", { overlay: this.overlay });
    this.labels = this.engine.call<{ labels: Label[] }>("labels").labels;
    if (this.marked >= this.labels.length) this.marked = -1;
    this.drawMark();
  }

  private svg(): SVGSVGElement | null {
    return this.container.querySelector(":scope > svg");
  }

  // A point of the event in the picture's own pixels.
  private pointOf(event: MouseEvent): { x: number; y: number } | null {
    const svg = this.svg();
    if (!svg) return null;
    const box = svg.getBoundingClientRect();
    return { x: Math.floor(event.clientX - box.left), y: Math.floor(event.clientY - box.top) };
  }

  private pick(x: number, y: number): Picked {
    return this.engine.call<Picked>("pick", { x, y });
  }

  private onDoubleClick(event: MouseEvent): void {
    const point = this.pointOf(event);
    if (!point) return;
    const picked = this.pick(point.x, point.y);
    if (picked.muscle) this.actions.picked(picked.muscle);
  }

  private onHover(event: MouseEvent): void {
    const point = this.pointOf(event);
    const text = point ? this.pick(point.x, point.y).tooltip : null;
    this.tooltip.hidden = !text;
    if (!text) return;
    this.tooltip.textContent = text;
    const room = this.container.parentElement!.getBoundingClientRect();
    this.tooltip.style.left = `${Math.min(event.clientX - room.left + 12, room.width - 260)}px`;
    this.tooltip.style.top = `${event.clientY - room.top + 16}px`;
  }

  private onKey(event: KeyboardEvent): void {
    const direction = directions[event.key];
    if (direction && this.labels.length > 0) {
      event.preventDefault();
      this.moveMark(this.engine.call<{ index: number }>("walk", { from: this.marked, direction }).index);
      return;
    }
    if (event.key === " " && this.marked >= 0 && this.marked < this.labels.length) {
      event.preventDefault();
      this.actions.picked(this.labels[this.marked].name);
      this.describeMark(); // the tooltip says in which list the muscle stands now
    }
  }

  private moveMark(index: number): void {
    this.marked = index < this.labels.length ? index : -1;
    this.drawMark();
    this.describeMark();
  }

  // The marked label's tooltip, which names the muscle and its supply, is what a screen reader
  // reads for the diagram while the mark is on it.
  private describeMark(): void {
    const label = this.labels[this.marked];
    const text = label ? this.pick(label.centre.x, label.centre.y).tooltip : null;
    this.container.setAttribute("aria-description", text ?? this.description);
  }

  // The window's two marks: a dashed blue frame around the cell of the muscle chosen in the
  // evidence panel, and the dotted mark around the marked label while the diagram has the focus.
  private drawMark(): void {
    const svg = this.svg();
    svg?.querySelectorAll(".page-mark").forEach((mark) => mark.remove());
    if (!svg) return;
    const chosen = this.labels.find((label) => label.name === this.selected);
    if (chosen) {
      const { left, top, right, bottom } = chosen.cell;
      svg.append(frame(left + 1, top + 1, right - left - 2, bottom - top - 2, "#005aff", 2, "4 2"));
    }
    const label = this.labels[this.marked];
    if (!label || document.activeElement !== this.container) return;
    const { left, top, right, bottom } = label.label;
    svg.append(frame(left - 1.5, top - 0.5, right - left + 3, bottom - top + 1, "black", 1, "1 1"));
  }
}

function frame(x: number, y: number, width: number, height: number, colour: string,
  thickness: number, dashes: string): SVGRectElement {
  const mark = document.createElementNS(svgNamespace, "rect");
  mark.setAttribute("class", "page-mark");
  for (const [name, value] of Object.entries({ x, y, width, height, fill: "none", stroke: colour,
    "stroke-width": thickness, "stroke-dasharray": dashes }))
    mark.setAttribute(name, String(value));
  return mark;
}
