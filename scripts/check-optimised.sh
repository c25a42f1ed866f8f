#!/usr/bin/env bash
# Builds the program's code as a plain release configure does (-O3, -Werror, the same batches),
# so that a warning the optimiser finds only at -O3 is caught before a change lands.
#   scripts/check-optimised.sh          the batches that hold the program's source files a
#                                       change touched (scripts/changed-files.sh: on a branch
#                                       against main; on main, as in CI, what the last commit or
#                                       merge brought), each compiled by the build's command
#   scripts/check-optimised.sh --all    the whole program
# The build folder is build-o3/ (DARVELLO_O3_DIR names another). `-j N` compiles N batches at
# once (2 unless told); after --all, arguments go to the build step. Exits non-zero when a batch
# does not compile.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
cd "$here"
out="${DARVELLO_O3_DIR:-$here/build-o3}"
# Configured each time (quick when nothing changed), so that added and moved files are known.
cmake -S "$here" -B "$out" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_EXPORT_COMPILE_COMMANDS=ON \
  >/dev/null

if [ "${1:-}" = "--all" ]; then
  shift
  cmake --build "$out" --target darvello "$@"
  echo "The program builds at -O3."
  exit 0
fi
if ! touched="$(bash "$here/scripts/changed-files.sh")"; then
  # A clone of one commit: nothing tells what changed, and the whole program at -O3 would add
  # several minutes to every run; --all builds it.
  echo "No earlier commit to tell the change by: no batch was built at -O3 (--all builds the program)."
  exit 0
fi
jobs=2
if [ "${1:-}" = "-j" ] && [ -n "${2:-}" ]; then jobs="$2"; fi
# Each batch compiles with the build's own command (its -O3 and -Werror), without the
# precompiled header, which would have to be built first (every file includes what it uses),
# into a folder that is thrown away.
DARVELLO_TOUCHED="$touched" python3 - "$out" "$here" "$jobs" <<'PY'
import json, os, shlex, subprocess, sys, tempfile
from concurrent.futures import ThreadPoolExecutor
out, root, jobs = sys.argv[1], sys.argv[2], int(sys.argv[3])
touched = {os.path.join(root, l.strip()) for l in os.environ["DARVELLO_TOUCHED"].splitlines()
           if l.strip().startswith("src/") and l.strip().endswith(".cpp")}
wanted = {}  # compiled file -> what it holds
# The batched libraries list their batches ("<n> <source>", "- <source>" for a file alone).
for target in ("darvello_core", "darvello_ui"):
    with open(os.path.join(out, "unity-batches", target + ".txt")) as listing:
        for line in listing:
            batch, _, source = line.strip().partition(" ")
            if source not in touched:
                continue
            touched.discard(source)
            unit = source if batch == "-" else os.path.join(
                out, "CMakeFiles", target + ".dir", "Unity", "unity_%s_%s_cxx.cxx" % (target, batch))
            wanted.setdefault(unit, []).append(os.path.relpath(source, root))
# The web windows and the entry point compile one file at a time.
for source in touched:
    wanted[source] = [os.path.relpath(source, root)]
if not wanted:
    print("No program source to build at -O3.")
    sys.exit(0)
commands = {os.path.realpath(e["file"]): e for e in json.load(open(os.path.join(out, "compile_commands.json")))}
scratch = tempfile.mkdtemp(prefix="darvello-o3-")

def compile_unit(item):
    unit, sources = item
    entry = commands.get(os.path.realpath(unit))
    if entry is None:
        return unit, sources, 0, ""  # not part of the program (a tool or a test)
    args = shlex.split(entry["command"])
    while args and not os.path.basename(args[0]).startswith(("c++", "g++", "clang")):
        args.pop(0)  # the launcher (cmake -E env ... ccache)
    kept, skip = [], False
    for a in args:
        if skip:
            skip = False
            continue
        if a in ("-o", "-include", "-MF", "-MT", "-MQ"):
            skip = True
            continue
        if a in ("-MD", "-MMD", "-Winvalid-pch"):
            continue
        kept.append(a)
    target = os.path.join(scratch, "%d.o" % abs(hash(unit)))
    r = subprocess.run(kept + ["-o", target], cwd=entry["directory"], capture_output=True,
                       text=True)
    return unit, sources, r.returncode, r.stderr

failed = 0
with ThreadPoolExecutor(max_workers=jobs) as pool:
    for unit, sources, rc, err in pool.map(compile_unit, sorted(wanted.items())):
        if rc != 0:
            failed += 1
            print("does not build at -O3: " + ", ".join(sources))
            print("\n".join(err.splitlines()[:16]))
subprocess.run(["rm", "-rf", scratch])
print("%d batch(es) of the program built at -O3, %d failed" % (len(wanted), failed))
sys.exit(1 if failed else 0)
PY
