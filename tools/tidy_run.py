#!/usr/bin/env python3
"""Runs clang-tidy over compile commands in parallel, with a result cache.

    tools/tidy_run.py BUILD_DIR ROOT [--no-cache] < command-files

Reads the files to check (one compile command's file a line) from standard
input. A file's key is a hash of everything clang-tidy's verdict depends on:
clang-tidy's version, every .clang-tidy file of the tree, the compile command
and the file's preprocessed text (so every header it includes). A file whose
key has a clean result in the cache (XDG cache folder, vantle/tidy) is not
checked again: its recorded output (the warnings that do not fail the run) is
printed instead. Paths under ROOT are stored as a placeholder, so a fresh clone
elsewhere reuses the results. A file with findings that fail the run is never
cached. Prints each finding once, then one summary line; exits 1 on a failing
finding. TIDY_JOBS sets the number of parallel processes (default: the cores).
"""
import concurrent.futures
import hashlib
import json
import os
import re
import shlex
import subprocess
import sys
import time
from pathlib import Path

PLACEHOLDER = "@VANTLE_ROOT@"
FINDING = re.compile(r"(warning|error): ")
ANSI = re.compile(r"\x1b\[[0-9;]*m")


def cache_folder() -> Path:
    base = os.environ.get("XDG_CACHE_HOME") or os.path.join(os.path.expanduser("~"), ".cache")
    return Path(base) / "vantle" / "tidy"


def preprocess_command(entry: dict) -> list:
    """The compile command turned into one that writes the preprocessed text."""
    args = shlex.split(entry["command"]) if "command" in entry else list(entry["arguments"])
    out, skip = [], False
    for arg in args:
        if skip:
            skip = False
        elif arg == "-o":
            skip = True
        elif arg != "-c":
            out.append(arg)
    return out + ["-E", "-P", "-o", "-"]


def key_of(entry: dict, root: str, salt: bytes) -> str:
    result = subprocess.run(preprocess_command(entry), cwd=entry["directory"],
                            capture_output=True, check=False)
    if result.returncode != 0:
        return ""  # not preprocessable: always checked, never cached
    digest = hashlib.sha256(salt)
    digest.update(entry.get("command", " ".join(entry.get("arguments", []))).replace(root, PLACEHOLDER).encode())
    digest.update(result.stdout.replace(root.encode(), PLACEHOLDER.encode()))
    return digest.hexdigest()


def tidy(build: str, file: str) -> tuple:
    result = subprocess.run(["clang-tidy", "-p", build, "-quiet", file], capture_output=True,
                            text=True, check=False)
    return result.returncode, result.stdout + result.stderr


def main() -> int:
    args = [a for a in sys.argv[1:] if not a.startswith("--")]
    use_cache = "--no-cache" not in sys.argv
    if len(args) != 2:
        print(__doc__.strip().splitlines()[2].strip(), file=sys.stderr)
        return 2
    build, root = os.path.abspath(args[0]), os.path.abspath(args[1])
    files = [line.strip() for line in sys.stdin if line.strip()]
    entries = {e["file"]: e for e in json.load(open(os.path.join(build, "compile_commands.json")))}
    jobs = int(os.environ.get("TIDY_JOBS") or os.cpu_count() or 2)
    start = time.monotonic()

    version = subprocess.run(["clang-tidy", "--version"], capture_output=True, text=True,
                             check=False).stdout
    configs = sorted(Path(root).glob("**/.clang-tidy"))
    salt = version.encode() + b"".join(
        str(p.relative_to(root)).encode() + p.read_bytes() for p in configs
        if "build" not in p.relative_to(root).parts)

    cache = cache_folder()
    cache.mkdir(parents=True, exist_ok=True)
    with concurrent.futures.ThreadPoolExecutor(jobs) as pool:
        keys = dict(zip(files, pool.map(lambda f: key_of(entries[f], root, salt) if use_cache else "",
                                        files)))
        outputs, failed, reused = {}, [], 0
        to_run = []
        for f in files:
            hit = cache / keys[f] if keys[f] else None
            if hit and hit.exists():
                outputs[f] = hit.read_text().replace(PLACEHOLDER, root)
                hit.touch()  # kept while in use; see the pruning below
                reused += 1
            else:
                to_run.append(f)
        for f, (status, output) in zip(to_run, pool.map(lambda f: tidy(build, f), to_run)):
            outputs[f] = output
            if status != 0:
                failed.append(f)
            elif keys[f]:
                (cache / keys[f]).write_text(output.replace(root, PLACEHOLDER))

    # Results no check has used for 60 days belong to sources long changed.
    for old in cache.iterdir():
        if time.time() - old.stat().st_mtime > 60 * 86400:
            old.unlink(missing_ok=True)

    # The findings, each once (a header's finding shows in every batch that
    # includes it), with headers named by their place in src/ rather than their
    # include link in the build tree.
    layers = re.compile(re.escape(build) + r"/layers/[^/]*/")
    findings = set()
    for output in outputs.values():
        for line in ANSI.sub("", output).splitlines():
            if FINDING.search(line):
                findings.add(layers.sub(root + "/src/", line))
    for line in sorted(findings):
        print(line)
    verdict = "failed" if failed else "passed"
    print(f"tidy: {verdict}: {len(files)} compile commands, {len(to_run)} checked and {reused} "
          f"unchanged since a clean check, in {time.monotonic() - start:.0f} s")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
