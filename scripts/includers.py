"""Reads the names of the files a change touched (relative to the top of the repository) on
standard input and prints them, with the files that include a touched header that no longer
makes one of the includes it made at the base commit (argv[2]), sorted, one a line.

A file that compiled on its own at the base still compiles after its header changed unless the
header stopped including something the file used through it; a header that only gained or
changed its own declarations cannot hide anything from its includers that the build would not
report too. Includes are read as the build's include paths do: "..." against the file's own
folder, then src/, tests/ and bench/. Only direct includers are named."""
import os
import re
import subprocess
import sys

root, base = sys.argv[1], sys.argv[2]
touched = [line.strip() for line in sys.stdin if line.strip()]
include = re.compile(r'^\s*#\s*include\s*[<"]([^">]+)[">]', re.M)


def git(*args):
    return subprocess.run(["git", *args], cwd=root, capture_output=True, text=True)


def includes_at_base(path):
    shown = git("show", "%s:%s" % (base, path))
    return set(include.findall(shown.stdout)) if shown.returncode == 0 else set()


def includes_now(path):
    with open(os.path.join(root, path), encoding="utf-8", errors="replace") as text:
        return set(include.findall(text.read()))


thinned = {h for h in touched if h.endswith(".h") and os.path.exists(os.path.join(root, h)) and
           includes_at_base(h) - includes_now(h)}
out = set(touched)
if thinned:
    tracked = git("ls-files", "src", "tests", "bench", "tools").stdout.split()
    sources = [f for f in tracked if f.endswith((".cpp", ".h"))]
    known = set(sources)
    for f in sources:
        for name in includes_now(f):
            for place in (os.path.normpath(os.path.join(os.path.dirname(f), name)),
                          "src/" + name, "tests/" + name, "bench/" + name):
                if place in known:
                    if place in thinned:
                        out.add(f)
                    break
print("\n".join(sorted(out)))
