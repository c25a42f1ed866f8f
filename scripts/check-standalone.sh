#!/usr/bin/env bash
# Compiles each source, test and header file on its own (-fsyntax-only, no batches, no
# precompiled header), so that a file which compiles only because a batch neighbour included
# what it needs is caught.
#   scripts/check-standalone.sh            the files a change touched (scripts/changed-files.sh:
#                                          on a branch against main, committed or not; on main,
#                                          as in CI, what the last commit or merge brought) and
#                                          the files that include a touched header which no
#                                          longer makes an include it made (scripts/includers.py)
#   scripts/check-standalone.sh --all      every file
#   scripts/check-standalone.sh FILE...    the files named
# The flags come from a configuration without batches in build-standalone/
# (DARVELLO_STANDALONE_DIR names another folder). The files compile in parallel, as many at once
# as the machine has cores (DARVELLO_CHECK_JOBS sets another number). Exits non-zero when a file
# does not compile.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
cd "$here"
out="${DARVELLO_STANDALONE_DIR:-$here/build-standalone}"
# Configured each time (quick: nothing is built), so that added and moved files are known.
cmake -S "$here" -B "$out" -G Ninja -DCMAKE_BUILD_TYPE=Release -DDARVELLO_UNITY_BATCH=0 \
  -DCMAKE_EXPORT_COMPILE_COMMANDS=ON >/dev/null

files=()
if [ "${1:-}" = "--all" ]; then
  mapfile -t files < <(git ls-files 'src/*.cpp' 'src/*.h' 'tests/*.cpp' 'tests/*.h' 'bench/*.cpp' \
    'bench/*.h' 'tools/*.cpp')
elif [ $# -gt 0 ]; then
  files=("$@")
else
  # A header that no longer makes an include can break the files that include it, so they are
  # checked with it. Without a commit to compare with (a clone of one commit) nothing tells what
  # changed: checking every file would take over half an hour on a small machine, so the check
  # says so and passes; --all checks every file.
  if ! touched="$(bash "$here/scripts/changed-files.sh")"; then
    echo "No earlier commit to tell the change by: no file was checked on its own (--all checks every file)."
    exit 0
  fi
  if [ -n "$touched" ]; then
    mapfile -t files < <(printf '%s\n' "$touched" | python3 "$here/scripts/includers.py" "$here" \
      "$(bash "$here/scripts/changed-files.sh" --base)")
  fi
fi
[ ${#files[@]} -eq 0 ] && { echo "No files to check."; exit 0; }

python3 - "$out/compile_commands.json" "$here" "${files[@]}" <<'PY'
import json, os, shlex, subprocess, sys
from concurrent.futures import ThreadPoolExecutor
db_path, root, files = sys.argv[1], sys.argv[2], sys.argv[3:]
db = json.load(open(db_path))
# The tests' main function (tests/testing/test_main.cpp) is compiled with GoogleTest's flags
# alone, without the program's and the tests' include folders: it is no neighbour whose command
# a header of tests/testing/ could be compiled with.
by_file = {os.path.realpath(e["file"]): e for e in db}
neighbours = {f: e for f, e in by_file.items()
              if "darvello_test_main.dir" not in e.get("output", "") + e.get("command", "")}

def flags_of(entry):
    args = shlex.split(entry["command"]) if "command" in entry else list(entry["arguments"])
    # Drop the launcher (cmake -E env ... ccache), the output and the source, and any
    # precompiled header, which would hide a missing include.
    while args and not os.path.basename(args[0]).startswith(("c++", "g++", "clang")):
        args.pop(0)
    kept, skip = [], False
    for a in args[1:]:
        if skip:
            skip = False
            continue
        if a in ("-o", "-c", "-include", "-MF", "-MT", "-MQ"):
            skip = a != "-c"
            continue
        if a in ("-MD", "-MMD", "-Winvalid-pch") or a.endswith(".gch") or a == entry["file"]:
            continue
        kept.append(a)
    return args[0], kept

def reference_for(path):
    """The compile command of a neighbour: a source of the same folder, or of the nearest above."""
    rel = os.path.relpath(path, root)
    folder = os.path.dirname(path)
    while folder.startswith(root):
        for f, e in neighbours.items():
            if os.path.dirname(f) == folder and f.endswith(".cpp"):
                return e
        folder = os.path.dirname(folder)
    # A folder of headers only: a source anywhere below its area (src/platform/...), else below
    # its top folder (src/, tests/, bench/).
    parts = rel.split("/")
    for depth in (2, 1):
        prefix = os.path.join(root, *parts[:depth]) + "/"
        for f, e in neighbours.items():
            if f.startswith(prefix) and f.endswith(".cpp") and \
                    ("/src/ui/" in f) == ("/src/ui/" in path):
                return e
    raise SystemExit("no compile command for " + rel)

def check(rel):
    path = os.path.realpath(os.path.join(root, rel))
    if not os.path.exists(path):
        return rel, 0, ""  # deleted by the change
    entry = by_file.get(path)
    if entry is not None:
        cc, flags = flags_of(entry)
        cmd = [cc] + flags + ["-fsyntax-only", path]
        src = None
    else:
        if path.endswith(".cpp"):
            return rel, 0, ""  # not part of any target (a planted file, for example)
        cc, flags = flags_of(reference_for(path))
        cmd = [cc] + flags + ["-fsyntax-only", "-x", "c++", "-"]
        src = '#include "%s"\n' % path
    r = subprocess.run(cmd, input=src, capture_output=True, text=True,
                       cwd=entry["directory"] if entry else os.path.dirname(db_path))
    return rel, r.returncode, r.stderr

failed = 0
with ThreadPoolExecutor(max_workers=int(os.environ.get("DARVELLO_CHECK_JOBS") or os.cpu_count() or 2)) as pool:
    for rel, rc, err in pool.map(check, files):
        if rc != 0:
            failed += 1
            print("does not compile on its own: " + rel)
            print("\n".join(err.splitlines()[:12]))
print("%d file(s) checked, %d failed" % (len(files), failed))
sys.exit(1 if failed else 0)
PY
