#!/usr/bin/env bash
# Builds the program's code as a plain release configure does (-O3, -Werror, the same batches),
# so that a warning the optimiser finds only at -O3 is caught before a change lands.
#   scripts/check-optimised.sh          the batches that hold the program's source files a
#                                       change touched (scripts/changed-files.sh: on a branch
#                                       against main; on main, as in CI, what the last commit or
#                                       merge brought), each compiled as the build compiles it
#   scripts/check-optimised.sh --all    the whole program
# The build folder is build-o3/ (DARVELLO_O3_DIR names another). Extra arguments after --all go
# to the build step (-j 4). Exits non-zero when a batch does not compile.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
cd "$here"
out="${DARVELLO_O3_DIR:-$here/build-o3}"
# Configured each time (quick when nothing changed), so that added and moved files are known.
cmake -S "$here" -B "$out" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null

if [ "${1:-}" = "--all" ]; then
  shift
  cmake --build "$out" --target darvello "$@"
  echo "The program builds at -O3."
  exit 0
fi
if ! touched="$(bash "$here/scripts/changed-files.sh")"; then
  exec bash "$here/scripts/check-optimised.sh" --all "$@"
fi
mapfile -t objects < <(printf '%s\n' "$touched" | python3 - "$out" "$here" <<'PY'
import os, sys
out, root = sys.argv[1], sys.argv[2]
touched = {os.path.join(root, l.strip()) for l in sys.stdin if l.strip().endswith(".cpp")}
objects = set()
# The batched libraries list their batches ("<n> <source>", "- <source>" for a file alone).
for target in ("darvello_core", "darvello_ui"):
    with open(os.path.join(out, "unity-batches", target + ".txt")) as listing:
        for line in listing:
            batch, _, source = line.strip().partition(" ")
            if source not in touched:
                continue
            touched.discard(source)
            if batch == "-":
                objects.add("CMakeFiles/%s.dir/%s.o" % (target, os.path.relpath(source, root)))
            else:
                objects.add("CMakeFiles/%s.dir/Unity/unity_%s_%s_cxx.cxx.o" % (target, target, batch))
# The web windows and the entry point compile one file at a time.
for source in touched:
    rel = os.path.relpath(source, root)
    if rel.startswith("src/ui/online/"):
        objects.add("CMakeFiles/darvello_cloud.dir/%s.o" % rel)
    elif rel == "src/app/main.cpp":
        objects.add("CMakeFiles/darvello.dir/%s.o" % rel)
print("\n".join(sorted(objects)))
PY
)
if [ ${#objects[@]} -eq 0 ] || [ -z "${objects[0]}" ]; then
  echo "No program source to build at -O3."
  exit 0
fi
cmake --build "$out" "$@" -- "${objects[@]}"
echo "${#objects[@]} batch(es) of the program build at -O3."
