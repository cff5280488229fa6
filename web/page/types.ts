// What the module's operations answer (web/module/page_session.h).

export type FindingList = "normal" | "abnormal";

export interface Refusal {
  error?: string;
}

export interface Evidence {
  localisation: string;
  reasons: string[];
  warnings: string[];
  candidates: string[];
  ruledOut: string[];
  cannotTellApart: string[];
  nextMuscles: { muscle: string; text: string }[];
}

export interface State {
  loaded: boolean;
  fileName: string;
  description: string;
  warnings: string[];
  frame: { width: number; height: number };
  normal: string[];
  abnormal: string[];
  canUndo: boolean;
  canRedo: boolean;
  results: { impressionText: string; othersText: string; outOfDate: boolean } | null;
  evidence: Evidence | null;
}

export interface AddAnswer extends Refusal {
  outcome: "added" | "alreadyListed" | "moved";
  list: FindingList;
  index: number;
  state: State;
}

export interface Box {
  left: number;
  top: number;
  right: number;
  bottom: number;
}

export interface Label {
  index: number;
  name: string;
  label: Box;
  cell: Box;
  centre: { x: number; y: number };
}

export interface Picked {
  muscle: string | null;
  tooltip: string | null;
}
