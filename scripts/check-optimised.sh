#!/usr/bin/env bash
# Builds the program's code optimised as users build it: at -O2, as scripts/run.sh and
# scripts/package.sh do, and at -O3, as a plain release configure does (-Werror, the same batches
# and precompiled headers), so that a warning the optimiser finds only there is caught before a
# change lands. The tests' build (-O1) never sees them.
#   scripts/check-optimised.sh          the batches that hold the program's source files a
#                                       change touched (scripts/changed-files.sh: on a branch
#                                       against main; on main, as in CI, what the last commit or
#                                       merge brought), each compiled by the build's command
#   scripts/check-optimised.sh --all    the whole program, at both levels
# The build folders are build-o2/ and build-o3/ (DARVELLO_O2_DIR and DARVELLO_O3_DIR name
# others). `-j N` compiles N batches at once (2 unless told); after --all, arguments go to the
# build step. Exits non-zero when a batch does not compile.
#
# GCC 12's false reports of overflows, overlaps and out-of-bounds reads in the copies the standard
# library inlines stay warnings, as in the build (CMakeLists.txt), but the check shows each one
# it meets in a batch the change touched, so that the change can rewrite the statement GCC
# misreads and a user's build stays quiet. Which statements GCC reports depends on what the batch
# compiles, its precompiled header included, so each batch compiles as the build compiles it:
# after its precompiled header, built first at the same level.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
cd "$here"
o2="${DARVELLO_O2_DIR:-$here/build-o2}"
o3="${DARVELLO_O3_DIR:-$here/build-o3}"
# Configured each time (quick when nothing changed), so that added and moved files are known.
cmake -S "$here" -B "$o2" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" \
  -DCMAKE_EXPORT_COMPILE_COMMANDS=ON >/dev/null
cmake -S "$here" -B "$o3" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_EXPORT_COMPILE_COMMANDS=ON \
  >/dev/null

if [ "${1:-}" = "--all" ]; then
  shift
  cmake --build "$o2" --target darvello "$@"
  cmake --build "$o3" --target darvello "$@"
  echo "The program builds at -O2 and at -O3."
  exit 0
fi
if ! touched="$(bash "$here/scripts/changed-files.sh")"; then
  # A clone of one commit: nothing tells what changed, and the whole program at -O2 and -O3
  # would add many minutes to every run; --all builds it.
  echo "No earlier commit to tell the change by: no batch was built optimised (--all builds the program)."
  exit 0
fi
jobs=2
if [ "${1:-}" = "-j" ] && [ -n "${2:-}" ]; then jobs="$2"; fi
# Each batch compiles with the build's own command (its optimisation, -Werror, the precompiled
# header) into a folder that is thrown away.
DARVELLO_TOUCHED="$touched" python3 - "$here" "$jobs" "-O2=$o2" "-O3=$o3" <<'PY'
import json, os, shlex, subprocess, sys, tempfile
from concurrent.futures import ThreadPoolExecutor
root, jobs = sys.argv[1], int(sys.argv[2])
levels = [arg.split("=", 1) for arg in sys.argv[3:]]
touched_sources = {os.path.join(root, l.strip())
                   for l in os.environ["DARVELLO_TOUCHED"].splitlines()
                   if l.strip().startswith("src/") and l.strip().endswith(".cpp")}
scratch = tempfile.mkdtemp(prefix="darvello-optimised-")


def compiler_args(command):
    args = shlex.split(command)
    while args and not os.path.basename(args[0]).startswith(("c++", "g++", "clang")):
        args.pop(0)  # the launcher (cmake -E env ... ccache)
    kept, skip = [], False
    for a in args:
        if skip:
            skip = False
            continue
        if a in ("-o", "-MF", "-MT", "-MQ"):
            skip = True
            continue
        if a in ("-MD", "-MMD"):
            continue
        kept.append(a)
    return kept


def units_of(out):
    """The compiled files that hold the touched sources, each with what it holds."""
    touched = set(touched_sources)
    wanted = {}
    # The batched libraries list their batches ("<n> <source>", "- <source>" for a file alone).
    for target in ("darvello_core", "darvello_ui"):
        with open(os.path.join(out, "unity-batches", target + ".txt")) as listing:
            for line in listing:
                batch, _, source = line.strip().partition(" ")
                if source not in touched:
                    continue
                touched.discard(source)
                unit = source if batch == "-" else os.path.join(
                    out, "CMakeFiles", target + ".dir", "Unity",
                    "unity_%s_%s_cxx.cxx" % (target, batch))
                wanted.setdefault(unit, []).append(os.path.relpath(source, root))
    # The web windows and the entry point compile one file at a time.
    for source in touched:
        wanted[source] = [os.path.relpath(source, root)]
    return wanted


def run(args, directory, output):
    r = subprocess.run(args + ["-o", output], cwd=directory, capture_output=True, text=True)
    return r.returncode, r.stderr


work = []  # (level, unit, sources, entry, precompiled header's entry or None)
for level, out in levels:
    commands = {os.path.realpath(e["file"]): e
                for e in json.load(open(os.path.join(out, "compile_commands.json")))}
    for unit, sources in sorted(units_of(out).items()):
        entry = commands.get(os.path.realpath(unit))
        if entry is None:
            continue  # not part of the program (a tool or a test)
        args = shlex.split(entry["command"])
        header = next((args[i + 1] for i, a in enumerate(args[:-1])
                       if a == "-include" and args[i + 1].endswith("cmake_pch.hxx")), None)
        pch = commands.get(os.path.realpath(header + ".cxx")) if header else None
        work.append((level, unit, sources, entry, header, pch))
if not work:
    print("No program source to build optimised.")
    sys.exit(0)

# The precompiled headers the batches include, each built once at its level, where the build
# keeps it (the check's own folders), so that the batch's command finds it as the build's does.
headers = {}
for level, unit, sources, entry, header, pch in work:
    if pch is not None:
        headers[header] = (level, pch)


def build_header(item):
    header, (level, entry) = item
    rc, err = run(compiler_args(entry["command"]), entry["directory"], header + ".gch")
    return level, header, rc, err


failed = 0
with ThreadPoolExecutor(max_workers=jobs) as pool:
    for level, header, rc, err in pool.map(build_header, sorted(headers.items())):
        if rc != 0:
            failed += 1
            print("the precompiled header %s does not build at %s" % (header, level))
            print("\n".join(err.splitlines()[:16]))
if failed:
    subprocess.run(["rm", "-rf", scratch])
    sys.exit(1)


def compile_unit(item):
    index, (level, unit, sources, entry, header, pch) = item
    rc, err = run(compiler_args(entry["command"]), entry["directory"],
                  os.path.join(scratch, "%d.o" % index))
    return level, sources, rc, err


warned = 0
with ThreadPoolExecutor(max_workers=jobs) as pool:
    for level, sources, rc, err in pool.map(compile_unit, enumerate(work)):
        if rc != 0:
            failed += 1
            print("does not build at %s: %s" % (level, ", ".join(sources)))
        elif "warning:" in err:
            warned += 1
            print("warns at %s: %s" % (level, ", ".join(sources)))
        if err:
            print("\n".join(err.splitlines()[:24]))
subprocess.run(["rm", "-rf", scratch])
built = sum(1 for level, *_ in work if level == levels[0][0])
print("%d batch(es) of the program built at %s: %d failed, %d warned" %
      (built, " and ".join(level for level, _ in levels), failed, warned))
sys.exit(1 if failed else 0)
PY
