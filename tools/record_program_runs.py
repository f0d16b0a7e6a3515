"""Records what the program runner writes for each program of
tests/data/program_runs (as listed in its manifest.json), less the start
line, into <name>.jsonl beside it: the engine's tests read these, and the
runner's tests check that the runner still writes them.

    python3 tools/record_program_runs.py
"""

import json
import pathlib
import subprocess
import sys

root = pathlib.Path(__file__).resolve().parent.parent
runner = root / "src" / "program" / "pilorine_runner.py"
folder = root / "tests" / "data" / "program_runs"


def record(name, request):
    request = dict(request, source=(folder / (name + ".py")).read_text(encoding="utf-8"))
    done = subprocess.run([sys.executable, "-I", str(runner)], input=json.dumps(request),
                          capture_output=True, text=True, check=True)
    return [line for line in done.stdout.splitlines() if not line.startswith('{"e":"start"')]


if __name__ == "__main__":
    for name, request in json.loads((folder / "manifest.json").read_text()).items():
        lines = record(name, request)
        (folder / (name + ".jsonl")).write_text("\n".join(lines) + "\n", encoding="utf-8")
        print(name, len(lines), lines[-1])
