#!/usr/bin/env python3
"""Plant small faults in src/ one at a time and see whether a test catches each.

Run by hand (never from CI or ctest); docs/fault-sweep.md says how to read its output.

    tools/fault-sweep.py [FILE ...] [--sample N] [--seed S] [--trees N] [--jobs J]

Each edit is one of: a comparison turned (< <= > >= == != into their neighbour), a number
in a comparison moved by one, an `if` condition negated or made `true`, a call statement or
an assignment removed, a constant changed, && turned into || and back. Comments, strings,
character literals and preprocessor lines are never edited.

The edits run in copies of the checkout (one build tree each, under --work), never in the
checkout itself. For each edit the script writes the edited file, builds the test programs
that link it, runs first those of the matching tests/ folders and then every other test
program that links it, each with a time limit (a hang counts as caught), and writes the file
back byte for byte, also on Ctrl+C or an error. An edit that does not compile is counted
apart. Only the test programs that link the edited code are run: the others cannot see it.
"""

import argparse
import bisect
import json
import os
import queue
import random
import re
import shutil
import signal
import subprocess
import sys
import threading
import time
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent

# src/ folder -> tests/ folders whose programs are tried first.
LIKELY = {
    "model": ["model"],
    "device": ["device"],
    "toolkit": ["toolkit"],
    "files": ["files"],
    "transfer": ["transfer"],
    "dialogs": ["secret", "preset", "app"],
    "app": ["app", "refresh"],
    "pages/preset": ["preset", "routing"],
    "pages/switch": ["switch", "switch_action"],
    "pages/setlist": ["setlist"],
    "pages/global": ["global", "global_midi"],
}

KEYWORDS = {
    "return", "delete", "throw", "co_return", "co_await", "co_yield", "sizeof", "if", "while",
    "for", "switch", "case", "else", "do", "goto", "new", "static_assert", "using", "typedef",
    "default", "break", "continue", "namespace", "template", "public", "private", "protected",
    "Q_OBJECT", "Q_EMIT", "emit", "decltype", "alignas", "typename",
}

# --------------------------------------------------------------------------------------------
# Finding the edits


def mask(text):
    """The text with comments, string and character literals and preprocessor lines blanked
    out (same length, newlines kept), so that no edit lands in them."""
    out = list(text)
    i, n = 0, len(text)
    line_start = True
    while i < n:
        c = text[i]
        if line_start and c == "#":
            # A preprocessor line, with its backslash continuations.
            while i < n and not (text[i] == "\n" and text[i - 1] != "\\"):
                out[i] = " "
                i += 1
            continue
        if c == "\n":
            line_start = True
            i += 1
            continue
        if c not in " \t":
            line_start = False
        if text.startswith("//", i):
            while i < n and text[i] != "\n":
                out[i] = " "
                i += 1
            continue
        if text.startswith("/*", i):
            end = text.find("*/", i + 2)
            end = n if end < 0 else end + 2
            for k in range(i, end):
                if out[k] != "\n":
                    out[k] = " "
            i = end
            continue
        raw = re.match(r'(?:u8|u|U|L)?R"([^(\s]*)\(', text[i:i + 40])
        if raw and (i == 0 or not (text[i - 1].isalnum() or text[i - 1] == "_")):
            end = text.find(")" + raw.group(1) + '"', i)
            end = n if end < 0 else end + len(raw.group(1)) + 2
            for k in range(i, end):
                if out[k] != "\n":
                    out[k] = " "
            i = end
            continue
        if c in "\"'":
            if c == "'" and i > 0 and text[i - 1].isalnum():  # digit separator 1'000
                i += 1
                continue
            k = i + 1
            while k < n and text[k] != c and text[k] != "\n":
                k += 2 if text[k] == "\\" else 1
            for j in range(i, min(k + 1, n)):
                out[j] = " "
            i = k + 1
            continue
        i += 1
    return "".join(out)


class Edit:
    def __init__(self, path, start, end, new, kind, old):
        self.path, self.start, self.end, self.new, self.kind, self.old = path, start, end, new, kind, old
        self.line = 0

    def describe(self):
        old = " ".join(self.old.split())
        new = " ".join(self.new.split())
        if len(old) > 60:
            old = old[:57] + "..."
        if len(new) > 60:
            new = new[:57] + "..."
        return f"{self.kind}: '{old}' -> '{new}'"

    def where(self):
        return f"{self.path}:{self.line}"


CMP_TURN = {"<": "<=", "<=": "<", ">": ">=", ">=": ">", "==": "!=", "!=": "=="}
NUMBER_RE = re.compile(r"(?<![\w.])(0[xX][0-9a-fA-F']+|\d[\d']*)([uUlL]*)(?![\w.])")
PURE = re.compile(r"\)\s*(?:const\s*)?(?:noexcept\s*)?(?:override\s*)?=\s*$")
CMP_AFTER = re.compile(r"\s+(?:<=|>=|==|!=|<|>)\s")
CMP_BEFORE = re.compile(r"\s(?:<=|>=|==|!=|<|>)\s+$")


def bump(literal, delta):
    """literal + delta in the literal's own notation, or None below zero."""
    digits = literal.replace("'", "")
    value = int(digits, 16 if digits[:2].lower() == "0x" else 10) + delta
    if value < 0:
        return None
    if digits[:2].lower() == "0x":
        body = digits[2:]
        text = format(value, "X" if body.upper() == body and any(ch.isalpha() for ch in body) else "x")
        return digits[:2] + text.rjust(len(body), "0")
    return str(value)


def matching_paren(masked, open_at):
    depth = 0
    for k in range(open_at, len(masked)):
        if masked[k] == "(":
            depth += 1
        elif masked[k] == ")":
            depth -= 1
            if depth == 0:
                return k
    return -1


def balanced(s):
    depth = 0
    for ch in s:
        depth += ch == "("
        depth -= ch == ")"
        if depth < 0:
            return False
    return depth == 0


def find_edits(path, text):
    masked = mask(text)
    edits = []

    def add(start, end, new, kind):
        edits.append(Edit(path, start, end, new, kind, text[start:end]))

    # Comparisons turned.
    for m in re.finditer(r"(?<=\s)(<=|>=|==|!=|<|>)(?=\s)", masked):
        add(m.start(), m.end(), CMP_TURN[m.group(1)], "comparison")

    # Conditions negated or dropped.
    for m in re.finditer(r"\bif\s*\(", masked):
        if re.match(r"\bif\s+constexpr", masked[m.start():]):
            continue
        open_at = m.end() - 1
        close = matching_paren(masked, open_at)
        if close < 0:
            continue
        cond = masked[open_at + 1:close]
        if ";" in cond or re.search(r"(?<![=!<>])=(?!=)", cond):
            continue  # a declaration or an init statement
        inner = text[open_at + 1:close]
        add(open_at + 1, close, "!(" + inner + ")", "negated")
        add(open_at + 1, close, "true", "dropped")

    # && and || swapped.
    for m in re.finditer(r"(?<=\s)(&&|\|\|)(?=\s)", masked):
        add(m.start(), m.end(), "||" if m.group(1) == "&&" else "&&", "logic")

    # Whole statements on one line: a call, an assignment, ++/--.
    classes = set(re.findall(r"\b(?:class|struct)\s+([A-Za-z_]\w*)", masked))
    pos, last = 0, ""  # last: the previous line's code, stripped
    for line in masked.split("\n"):
        begin, pos = pos, pos + len(line) + 1
        s = line.strip()
        begins = not last or last[-1] in ";{}:)" or last.endswith("else")
        last = s or last
        if not s.endswith(";") or not begins:
            continue
        first = re.match(r"[A-Za-z_]\w*", s)
        if first and (first.group(0) in KEYWORDS or first.group(0) in classes):
            continue
        offset = begin + line.index(s)
        body = s[:-1]
        if not balanced(body) or ";" in body:
            continue
        assigns = re.search(r"(?<![=!<>])=(?!=)", re.sub(r"\([^()]*\)", "()", body))
        if not assigns and re.fullmatch(r"(?:[A-Za-z_]\w*(?:<[\w:, ]*>)?(?:::|\.|->))*[A-Za-z_]\w*\s*\(.*\)", body):
            add(offset, offset + len(s), "{}", "call removed")
        elif re.fullmatch(r"[\w.\->*:()]+(?:\[[^\]]*\][\w.\->*:()]*)*\s*(?:[-+*/|&^]|<<|>>)?=(?!=)\s*\S.*", body) or \
                re.fullmatch(r"(?:\+\+|--)[\w.\->\[\]]+|[\w.\->\[\]]+(?:\+\+|--)", body):
            add(offset, offset + len(s), "{}", "assignment removed")

    # A number beside a comparison moved by one either way; any other constant changed.
    for m in NUMBER_RE.finditer(masked):
        lit = m.group(1)
        if PURE.search(masked[max(0, m.start() - 40):m.start()]):
            continue  # the "= 0" of a pure virtual function
        if CMP_AFTER.match(masked, m.end()) or CMP_BEFORE.search(masked[max(0, m.start() - 8):m.start()]):
            for d in (1, -1):
                v = bump(lit, d)
                if v is not None:
                    add(m.start(1), m.end(1), v, "bound")
        else:
            digits = lit.replace("'", "")
            value = int(digits, 16 if digits[:2].lower() == "0x" else 10)
            add(m.start(1), m.end(1), bump(lit, -1 if value == 1 else 1), "constant")
    for m in re.finditer(r"\b(true|false)\b", masked):
        if masked[max(0, m.start() - 4):m.start()].endswith("if ("):
            continue
        add(m.start(), m.end(), "false" if m.group(1) == "true" else "true", "constant")

    line_starts = [0] + [k + 1 for k, ch in enumerate(text) if ch == "\n"]
    for e in edits:
        e.line = bisect.bisect_right(line_starts, e.start)
    edits.sort(key=lambda e: (e.start, e.kind, e.new))
    return edits


def apply(text, edit):
    return text[:edit.start] + edit.new + text[edit.end:]


# --------------------------------------------------------------------------------------------
# Build trees


def tracked_files():
    out = subprocess.run(["git", "ls-files", "-z"], cwd=ROOT, check=True, capture_output=True).stdout
    return [p for p in out.decode().split("\0") if p]


def sync_tree(tree):
    """Make the tree's sources equal to the checkout's working copy (only changed files are
    rewritten, so the build stays incremental)."""
    for rel in tracked_files():
        src, dst = ROOT / rel, tree / rel
        if not src.is_file():
            continue
        data = src.read_bytes()
        if not dst.is_file() or dst.read_bytes() != data:
            dst.parent.mkdir(parents=True, exist_ok=True)
            dst.write_bytes(data)
            shutil.copymode(src, dst)


def configure(tree, jobs):
    build = tree / "build"
    if not (build / "build.ninja").exists():
        cmd = ["cmake", "-S", str(tree), "-B", str(build), "-G", "Ninja", "-DCMAKE_BUILD_TYPE=RelWithDebInfo",
               "-DED_WERROR=ON", "-DED_BENCH=OFF"]
        if shutil.which("ccache"):
            cmd += ["-DCMAKE_CXX_COMPILER_LAUNCHER=ccache"]
        subprocess.run(cmd, check=True, stdout=subprocess.DEVNULL)
    r = subprocess.run(["cmake", "--build", str(build), "-j", str(jobs)], capture_output=True, text=True)
    if r.returncode != 0:
        sys.exit(f"{tree}: the unedited tree does not build:\n{r.stdout[-3000:]}{r.stderr[-2000:]}")


def test_programs(build):
    """{program path: tests/ folder} for every program ctest runs."""
    r = subprocess.run(["ctest", "--show-only=json-v1"], cwd=build, check=True, capture_output=True, text=True)
    programs = {}
    for t in json.loads(r.stdout)["tests"]:
        cmd = t.get("command") or []
        if cmd and os.path.isfile(cmd[0]):
            programs.setdefault(cmd[0], None)
    deps = ninja_deps(build)
    for prog in programs:
        rel = os.path.relpath(prog, build)
        r = subprocess.run(["ninja", "-C", str(build), "-t", "inputs", rel], capture_output=True, text=True)
        objects = [o for o in r.stdout.split() if o.endswith(".o")]
        folders = {m.group(1) for o in objects if (m := re.match(r"tests/([^/]+)/", o))}
        sources = set()
        for o in objects:
            sources.update(deps.get(o, ()))
        programs[prog] = (sorted(folders), sources)
    return programs


def ninja_deps(build):
    """{object: the files under the tree's src/ it was compiled from}"""
    tree_src = os.path.join(os.path.dirname(build), "src") + os.sep
    r = subprocess.run(["ninja", "-C", str(build), "-t", "deps"], check=True, capture_output=True, text=True)
    deps, current = {}, None
    for line in r.stdout.splitlines():
        if line and not line.startswith(" "):
            current = line.split(":")[0]
            deps[current] = set()
        elif line.strip() and current:
            p = os.path.normpath(os.path.join(build, line.strip()))
            if p.startswith(tree_src):
                deps[current].add(p)
    return deps


# --------------------------------------------------------------------------------------------
# Running


class Sweep:
    def __init__(self, args, edits):
        self.args = args
        self.edits = edits
        self.todo = queue.Queue()
        for i, e in enumerate(edits):
            self.todo.put((i, e))
        self.lock = threading.Lock()
        self.dirty = {}  # tree file -> original bytes, while an edit is in it
        self.results = []
        self.procs = set()
        self.stop = False
        self.log = open(args.work / "results.tsv", "a")

    def run(self, cmd, timeout, **kw):
        """(returncode, seconds); returncode None on a timeout."""
        start = time.monotonic()
        p = subprocess.Popen(cmd, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                             start_new_session=True, **kw)
        with self.lock:
            self.procs.add(p)
        try:
            rc = p.wait(timeout=timeout)
        except subprocess.TimeoutExpired:
            os.killpg(p.pid, signal.SIGKILL)
            p.wait()
            rc = None
        finally:
            with self.lock:
                self.procs.discard(p)
        return rc, time.monotonic() - start

    def restore(self, path):
        with self.lock:
            original = self.dirty.pop(path, None)
        if original is not None:
            path.write_bytes(original)
            if path.read_bytes() != original:
                raise RuntimeError(f"{path} was not restored")

    def restore_all(self):
        for path in list(self.dirty):
            self.restore(path)

    def worker(self, tree, programs, limits):
        build = tree / "build"
        env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
        while not self.stop:
            try:
                index, e = self.todo.get_nowait()
            except queue.Empty:
                return
            path = tree / e.path
            source = os.path.normpath(str(path))
            linking = [p for p, (_, srcs) in programs.items() if source in srcs]
            folder = os.path.dirname(e.path)[len("src/"):]
            likely = set(LIKELY.get(folder, [folder.split("/")[-1]]))
            first = [p for p in linking if likely.intersection(programs[p][0])]
            stages = [sorted(first, key=limits.get), sorted(set(linking) - set(first), key=limits.get)]
            original = path.read_bytes()
            with self.lock:
                self.dirty[path] = original
            verdict, by = "survived", ""
            try:
                path.write_bytes(apply(original.decode(), e).encode())
                if not linking:
                    verdict, by = "survived", "no test program links it"
                # The likely programs are built and run first; the others that link the
                # edited code only when those pass.
                for stage in stages:
                    if verdict != "survived" or not stage:
                        continue
                    rc, _ = self.run(["cmake", "--build", str(build), "-j", str(self.args.jobs), "--target"]
                                     + [os.path.basename(p) for p in stage], timeout=1800)
                    if rc != 0:
                        verdict = "not compiled"
                        break
                    for p in stage:
                        rc, _ = self.run([p], timeout=limits[p], env=env, cwd=build)
                        if rc != 0:
                            verdict = "caught"
                            by = os.path.basename(p) + (" (time limit)" if rc is None else "")
                            break
            finally:
                self.restore(path)
            if not self.stop:  # an interrupted edit counts for nothing
                self.report(index, e, verdict, by)

    def report(self, index, e, verdict, by):
        with self.lock:
            self.results.append((index, e, verdict, by))
            done = len(self.results)
            print(f"[{done}/{len(self.edits)}] {verdict:12} {e.where()}  {e.describe()}"
                  + (f"  [{by}]" if by else ""), flush=True)
            self.log.write(f"{verdict}\t{e.where()}\t{e.describe()}\t{by}\n")
            self.log.flush()


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("files", nargs="*", help="files under src/ (default: all of src/)")
    ap.add_argument("--sample", type=int, help="try this many edits drawn at random (seeded)")
    ap.add_argument("--per-file", type=int, help="try this many edits drawn at random from each file")
    ap.add_argument("--seed", type=int, default=1, help="seed of the sample (default 1)")
    ap.add_argument("--trees", type=int, default=3, help="build trees side by side (default 3)")
    ap.add_argument("--jobs", type=int, default=4, help="build jobs per tree (default 4)")
    ap.add_argument("--work", type=Path, default=ROOT / "build" / "fault-sweep",
                    help="where the trees live (default build/fault-sweep in the checkout)")
    ap.add_argument("--list", action="store_true", help="only list the edits, build nothing")
    args = ap.parse_args()
    args.work = args.work.resolve()
    # The trees are built with Ninja: its records say which sources each test program links.
    if not args.list and not shutil.which("ninja"):
        sys.exit("the fault sweep builds with Ninja: install it first (Debian: apt-get install ninja-build)")

    files = args.files or sorted(str(p.relative_to(ROOT)) for p in (ROOT / "src").rglob("*")
                                 if p.suffix in (".cpp", ".h"))
    edits = []
    rng = random.Random(args.seed)
    for f in files:
        rel = os.path.relpath(os.path.abspath(f), ROOT)
        if not rel.startswith("src" + os.sep):
            sys.exit(f"{f}: not under src/")
        found = find_edits(rel, (ROOT / rel).read_text())
        if args.per_file is not None and args.per_file < len(found):
            found = sorted(rng.sample(found, args.per_file), key=lambda e: e.start)
        edits += found
    if args.sample is not None and args.sample < len(edits):
        edits = rng.sample(edits, args.sample)
        edits.sort(key=lambda e: (e.path, e.start))
    if args.list:
        for e in edits:
            print(f"{e.where()}  {e.describe()}")
        print(f"{len(edits)} edits in {len(files)} files")
        return

    args.work.mkdir(parents=True, exist_ok=True)
    trees = [args.work / f"tree{i}" for i in range(args.trees)]
    print(f"{len(edits)} edits in {len(files)} files; preparing {len(trees)} trees in {args.work}", flush=True)
    setup = [threading.Thread(target=lambda t=t: (sync_tree(t), configure(t, args.jobs))) for t in trees]
    for t in setup:
        t.start()
    for t in setup:
        t.join()

    # Each tree's program list and source map (paths differ between trees), and one time
    # limit per program from a clean run in the first tree.
    maps = [test_programs(t / "build") for t in trees]
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
    base = {}
    for prog in maps[0]:
        start = time.monotonic()
        r = subprocess.run([prog], env=env, cwd=trees[0] / "build", capture_output=True)
        if r.returncode != 0:
            sys.exit(f"{prog} fails on the unedited tree; fix that first")
        base[os.path.basename(prog)] = time.monotonic() - start
    limits = [{p: 3 * base[os.path.basename(p)] + 30 for p in m} for m in maps]

    def terminate(*_):
        raise KeyboardInterrupt
    signal.signal(signal.SIGTERM, terminate)
    sweep = Sweep(args, edits)
    workers = [threading.Thread(target=sweep.worker, args=(t, m, lim), daemon=True)
               for t, m, lim in zip(trees, maps, limits)]
    try:
        for w in workers:
            w.start()
        while any(w.is_alive() for w in workers):
            time.sleep(0.2)
    except KeyboardInterrupt:
        print("\ninterrupted: restoring the edited files", flush=True)
        sweep.stop = True
        with sweep.lock:
            for p in sweep.procs:
                try:
                    os.killpg(p.pid, signal.SIGKILL)
                except ProcessLookupError:
                    pass
        for w in workers:
            w.join(timeout=30)
    finally:
        sweep.restore_all()
    summary(sweep.results)


def summary(results):
    count = {v: sum(1 for r in results if r[2] == v) for v in ("caught", "survived", "not compiled")}
    judged = count["caught"] + count["survived"]
    share = f"{100 * count['caught'] / judged:.1f}%" if judged else "-"
    print(f"\nedits tried: {len(results)}  caught: {count['caught']}  survived: {count['survived']}"
          f"  not compiled: {count['not compiled']}  caught share: {share}")
    failed = sorted((r for r in results if r[2] == "not compiled"), key=lambda r: (r[1].path, r[1].line))
    if failed:
        print("\nnot compiled:")
        for _, e, _, _ in failed:
            print(f"  {e.where()}  {e.describe()}")
    survivors = sorted((r for r in results if r[2] == "survived"), key=lambda r: (r[1].path, r[1].line))
    if survivors:
        print("\nno test caught:")
        for _, e, _, by in survivors:
            print(f"  {e.where()}  {e.describe()}" + (f"  ({by})" if by else ""))


if __name__ == "__main__":
    main()
