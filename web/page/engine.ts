// The examination model in the WebAssembly module: each operation takes a JSON request and
// answers with JSON (the picture with SVG). The page keeps no rule of its own.

import { wasiImports } from "./wasi";

interface Exports {
  memory: WebAssembly.Memory;
  _initialize(): void;
  tavrel_alloc(size: number): number;
  tavrel_free(address: number): void;
  tavrel_answer(): number;
  [operation: string]: unknown;
}

export type Operation =
  | "load" | "set_frame" | "picture" | "labels" | "pick" | "walk" | "add" | "remove" | "clear"
  | "set_grades" | "set_sensory" | "clear_sensory" | "set_details"
  | "undo" | "redo" | "diagnose" | "diagnosis_json" | "explain_json" | "report"
  | "open_findings" | "save_findings" | "state";

export class Engine {
  private constructor(private readonly exports: Exports) {}

  static async start(moduleBytes: Uint8Array): Promise<Engine> {
    let memory: WebAssembly.Memory | undefined;
    const compiled = await WebAssembly.compile(moduleBytes as BufferSource);
    const instance = await WebAssembly.instantiate(compiled, {
      wasi_snapshot_preview1: wasiImports(() => memory!),
    });
    const exports = instance.exports as unknown as Exports;
    memory = exports.memory;
    exports._initialize();
    return new Engine(exports);
  }

  /// The answer of `operation` to `request`, as text.
  callText(operation: Operation, request: object = {}): string {
    const bytes = new TextEncoder().encode(JSON.stringify(request));
    const address = this.exports.tavrel_alloc(bytes.length);
    new Uint8Array(this.exports.memory.buffer, address, bytes.length).set(bytes);
    const run = this.exports[`tavrel_${operation}`] as (at: number, size: number) => number;
    const length = run(address, bytes.length);
    this.exports.tavrel_free(address);
    const answer = this.exports.tavrel_answer();
    return new TextDecoder().decode(new Uint8Array(this.exports.memory.buffer, answer, length));
  }

  call<T>(operation: Operation, request: object = {}): T {
    return JSON.parse(this.callText(operation, request)) as T;
  }
}
