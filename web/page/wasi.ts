// The few WASI calls the module's C library makes, served in the page: its output goes to the
// console, it has no environment, no files and no arguments. Nothing here reaches the network
// or the disk.

const ERRNO_SUCCESS = 0;
const ERRNO_BADF = 8;

export class ProcessExit extends Error {
  constructor(readonly code: number) {
    super(`the module exited with code ${code}`);
  }
}

export function wasiImports(memory: () => WebAssembly.Memory): WebAssembly.ModuleImports {
  const view = () => new DataView(memory().buffer);
  const pending: Record<number, string> = { 1: "", 2: "" };
  const decoder = new TextDecoder();

  // Lines written to standard output or error, each printed once it ends.
  function write(fd: number, text: string): void {
    const lines = (pending[fd] + text).split("\n");
    pending[fd] = lines.pop() ?? "";
    for (const line of lines) (fd === 2 ? console.error : console.log)(line);
  }

  return {
    fd_write(fd: number, iovs: number, count: number, written: number): number {
      if (fd !== 1 && fd !== 2) return ERRNO_BADF;
      const data = view();
      let total = 0;
      for (let i = 0; i < count; ++i) {
        const address = data.getUint32(iovs + i * 8, true);
        const length = data.getUint32(iovs + i * 8 + 4, true);
        write(fd, decoder.decode(new Uint8Array(memory().buffer, address, length)));
        total += length;
      }
      data.setUint32(written, total, true);
      return ERRNO_SUCCESS;
    },
    fd_close: (): number => ERRNO_BADF,
    fd_seek: (): number => ERRNO_BADF,
    environ_sizes_get(count: number, size: number): number {
      view().setUint32(count, 0, true);
      view().setUint32(size, 0, true);
      return ERRNO_SUCCESS;
    },
    environ_get: (): number => ERRNO_SUCCESS,
    args_sizes_get(count: number, size: number): number {
      view().setUint32(count, 0, true);
      view().setUint32(size, 0, true);
      return ERRNO_SUCCESS;
    },
    args_get: (): number => ERRNO_SUCCESS,
    clock_time_get(_id: number, _precision: bigint, time: number): number {
      view().setBigUint64(time, BigInt(Math.round(Date.now() * 1e6)), true);
      return ERRNO_SUCCESS;
    },
    random_get(buffer: number, length: number): number {
      crypto.getRandomValues(new Uint8Array(memory().buffer, buffer, length));
      return ERRNO_SUCCESS;
    },
    proc_exit(code: number): never {
      throw new ProcessExit(code);
    },
  };
}
