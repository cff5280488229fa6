// tavrel-cli of the native build (TAVREL_CLI), which the page's answers are compared with.
import { execFileSync } from "node:child_process";
import { resolve } from "node:path";

export const cli = resolve(process.env.TAVREL_CLI ?? "build/release/cli/tavrel-cli");
export const armKb = resolve(process.env.TAVREL_KB ?? "kb/brachial-plexus.txt");
export const legKb = resolve("kb/lumbosacral-plexus.txt");

export function runCli(...args) {
  return execFileSync(cli, args, { encoding: "utf8", stdio: ["ignore", "pipe", "pipe"] });
}

/// The options that give tavrel-cli a pattern's lists.
export function findingArgs({ normal, abnormal }) {
  return [...(normal.length ? ["--normal", ...normal] : []),
    ...(abnormal.length ? ["--abnormal", ...abnormal] : [])];
}
