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

/// A needle finding's grades, in the examination file's words; a grade not given is left out.
export interface Grades {
  fibrillations?: number;
  motorUnits?: "normal" | "neurogenic" | "chronicReinnervation";
  recruitment?: "normal" | "reduced" | "discrete" | "none";
}

export type SensoryResult = "normal" | "reduced" | "absent" | "notDone";

/// A sensory response of the knowledge base (or one recorded that it lacks), with what is
/// recorded of it.
export interface SensoryRow {
  response: string;
  label: string;
  result?: SensoryResult;
  amplitudeMicrovolts?: number;
}

/// The examination's details, in the examination file's words; a detail not given is left out.
export interface Details {
  patientName?: string;
  patientIdentifier?: string;
  side?: "left" | "right" | "both";
  examiner?: string;
  date?: string;
  onsetDays?: number;
  clinicalQuestion?: string;
  comment?: string;
}

export interface State {
  loaded: boolean;
  fileName: string;
  description: string;
  warnings: string[];
  frame: { width: number; height: number };
  normal: string[];
  abnormal: string[];
  grades: Record<FindingList, Grades[]>;
  sensory: SensoryRow[];
  details: Details;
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
