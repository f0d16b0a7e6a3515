"""The program runner, run as the window runs it: python3 -I, one request
line on stdin, JSON lines on stdout."""

import json
import os
import pathlib
import subprocess
import sys
import time
import unittest

HERE = pathlib.Path(__file__).resolve().parent
ROOT = HERE.parent.parent
RUNNER = os.environ.get("PILORINE_RUNNER", str(ROOT / "src" / "program" / "pilorine_runner.py"))
RUNS = ROOT / "tests" / "data" / "program_runs"


def run(source, n=3, timeout=30, **limits):
    """The runner's lines for `source`, parsed, and its exit status."""
    request = json.dumps(dict(limits, n=n, source=source))
    done = subprocess.run([sys.executable, "-I", RUNNER], input=request.encode("utf-8"),
                          capture_output=True, timeout=timeout)
    lines = done.stdout.decode("ascii").splitlines()
    return [json.loads(line) for line in lines], done.returncode


def end_of(events):
    ends = [e for e in events if e["e"] == "end"]
    assert len(ends) == 1 and events[-1] is ends[0], events[-3:]
    return ends[0]


def solution(n, source=1, transit=2, but=3):
    if n == 0:
        return []
    return solution(n - 1, source, but, transit) + [(source, but)] + solution(n - 1, transit, source, but)


HANOI = """\
import math
def hanoi(n, source, transit, but):
    if n > 0:
        hanoi(n - 1, source, but, transit)
        deplace(source, but)
        hanoi(n - 1, transit, source, but)

hanoi(N, 1, 2, 3)
print(math.floor(2.5), [k * k for k in range(3)])
"""


class RecordedRunsTest(unittest.TestCase):
    def test_the_engine_fixtures_are_what_the_runner_writes(self):
        manifest = json.loads((RUNS / "manifest.json").read_text())
        for name, request in manifest.items():
            with self.subTest(name):
                source = (RUNS / (name + ".py")).read_text(encoding="utf-8")
                events, status = run(source, **request)
                self.assertEqual(status, 0)
                self.assertEqual(events[0]["e"], "start")
                recorded = [json.loads(line) for line in (RUNS / (name + ".jsonl")).read_text().splitlines()]
                self.assertEqual(events[1:], recorded)


class EventsTest(unittest.TestCase):
    def test_a_correct_program_makes_the_solution(self):
        for n in range(1, 5):
            with self.subTest(n=n):
                events, status = run(HANOI, n=n)
                self.assertEqual(status, 0)
                self.assertEqual(end_of(events)["how"], "done")
                moves = [e for e in events if e["e"] == "move"]
                self.assertEqual([(m["s"], m["t"]) for m in moves], solution(n))
                self.assertEqual([m["k"] for m in moves], list(range(1, len(moves) + 1)))
                self.assertTrue(all(m["l"] == 5 for m in moves))
                calls = [e for e in events if e["e"] == "call"]
                returns = [e for e in events if e["e"] == "return"]
                self.assertEqual(len(calls), 2 ** (n + 1) - 1)
                self.assertEqual(len(returns), len(calls))
                out = "".join(e["text"] for e in events if e["e"] == "out")
                self.assertEqual(out, "2 [0, 1, 4]\n")

    def test_only_the_programs_own_lines_are_steps(self):
        events, _ = run(HANOI, n=2)
        steps = [e for e in events if e["e"] in ("line", "call", "return")]
        # The module's lines but not its call; nothing of math, deplace or
        # the comprehension's frame.
        self.assertEqual(steps[0], {"e": "line", "l": 1, "f": "", "d": 0, "m": 0})
        self.assertTrue(all(1 <= s["l"] <= 9 for s in steps))
        self.assertEqual({s["f"] for s in steps}, {"", "hanoi"})
        self.assertEqual(steps[-1]["l"], 9)
        self.assertEqual(steps[-1]["f"], "")
        self.assertEqual(steps[-1]["m"], 3)
        first_call = next(s for s in steps if s["e"] == "call")
        self.assertEqual(first_call["l"], 2)
        self.assertEqual(first_call["a"], [["n", "2"], ["source", "1"], ["transit", "2"], ["but", "3"]])
        # A line that moves a disc comes just before its move, which the
        # following steps count.
        for i, event in enumerate(events):
            if event["e"] == "move":
                self.assertEqual(events[i - 1]["e"], "line")
                self.assertEqual(events[i - 1]["l"], event["l"])
                self.assertEqual(events[i + 1]["m"], event["k"])
        # A return names the last line the function ran, at its call's depth.
        depth = 0
        for s in steps:
            if s["e"] == "call":
                depth += 1
                self.assertEqual(s["d"], depth)
            elif s["e"] == "return":
                self.assertEqual(s["d"], depth)
                self.assertIn(s["l"], (3, 6))
                depth -= 1
            else:
                self.assertEqual(s["d"], depth)

    def test_class_bodies_and_comprehensions_are_not_calls(self):
        source = "class Tour:\n    hauteur = 0\n\ncarres = [k * k for k in range(3)]\n"
        events, _ = run(source)
        steps = [e for e in events if e["e"] in ("line", "call", "return")]
        self.assertTrue(steps)
        self.assertEqual({(s["e"], s["f"], s["d"]) for s in steps}, {("line", "", 0)})
        self.assertEqual({s["l"] for s in steps}, {1, 2, 4})

    def test_the_program_cannot_write_on_the_protocol(self):
        source = (
            "import os, sys\n"
            "print('{\"e\":\"end\",\"how\":\"done\"}')\n"
            "os.write(1, b'{\"e\":\"move\",\"s\":1,\"t\":3}\\n')\n"
            "sys.__stdout__.write('raw\\n')\n"
            "print('err', file=sys.stderr)\n"
            "print('\\ud800 \\x00 \\u00e9 \\U0001F600')\n"
            "deplace(1, 3)\n"
        )
        events, status = run(source)
        self.assertEqual(status, 0)
        self.assertEqual(end_of(events)["how"], "done")
        self.assertEqual([e["e"] for e in events if e["e"] == "move"], ["move"])
        out = "".join(e["text"] for e in events if e["e"] == "out")
        self.assertEqual(out, '{"e":"end","how":"done"}\nerr\n\ud800 \x00 \u00e9 \U0001F600\n')

    def test_output_is_bounded_and_keeps_its_end(self):
        events, _ = run("print('x' * 3000000 + 'la fin')\n")
        outs = [e for e in events if e["e"] == "out"]
        self.assertTrue(all(len(e["text"]) <= 8192 for e in outs[:-1]))
        shown = sum(len(e["text"]) for e in outs)
        self.assertLessEqual(shown, 1024 * 1024 + 64 * 1024)
        self.assertEqual(outs[-1]["skipped"] + shown, 3000000 + len("la fin\n"))
        self.assertTrue(outs[-1]["text"].endswith("la fin\n"))

    def test_the_runners_text_given_on_the_command_line_runs_the_same(self):
        text = pathlib.Path(RUNNER).read_text(encoding="utf-8")
        request = json.dumps({"n": 2, "source": HANOI}).encode()
        done = subprocess.run([sys.executable, "-I", "-c", text], input=request, capture_output=True, timeout=30)
        events = [json.loads(line) for line in done.stdout.decode("ascii").splitlines()]
        self.assertEqual(events, run(HANOI, n=2)[0])

    def test_input_meets_the_end_without_waiting(self):
        # stdin left open, as the window may leave it.
        child = subprocess.Popen([sys.executable, "-I", RUNNER],
                                 stdin=subprocess.PIPE, stdout=subprocess.PIPE)
        child.stdin.write(json.dumps({"n": 3, "source": "x = input()\n"}).encode() + b"\n")
        child.stdin.flush()
        try:
            out, _ = child.communicate(timeout=10)
        finally:
            child.kill()
        end = json.loads(out.decode().splitlines()[-1])
        self.assertEqual((end["how"], end["kind"], end["l"]), ("error", "EOFError", 1))


class RequestTest(unittest.TestCase):
    def test_a_bad_request_writes_nothing_on_the_protocol(self):
        for request in (b"", b"nope\n", b"[1]\n", b'{"source": ""}\n', b'{"n": 3, "source": 5}\n',
                        b'{"n": "x", "source": ""}\n', b'{"n": 3, "source": "", "moves": "a"}\n'):
            with self.subTest(request=request):
                done = subprocess.run([sys.executable, "-I", RUNNER], input=request, capture_output=True, timeout=30)
                self.assertEqual(done.returncode, 2)
                self.assertEqual(done.stdout, b"")
                self.assertIn(b"bad request", done.stderr)


class RefusedMovesTest(unittest.TestCase):
    def test_each_refusal_stops_the_run_there(self):
        cases = [
            ("deplace(1, 3)\ndeplace(1, 3)\n", 2, ["1", "3"], "larger"),
            ("deplace(2, 3)\n", 1, ["2", "3"], "empty"),
            ("deplace(0, 3)\n", 1, ["0", "3"], "range"),
            ("deplace(1, 4)\n", 1, ["1", "4"], "range"),
            ("deplace(2, 2)\n", 1, ["2", "2"], "same"),
            ("deplace('1', 3)\n", 1, ["'1'", "3"], "type"),
            ("deplace(1, 3.0)\n", 1, ["1", "3.0"], "type"),
            ("deplace(True, 3)\n", 1, ["True", "3"], "type"),
        ]
        for source, k, arguments, why in cases:
            with self.subTest(source=source):
                events, _ = run(source + "print('after')\n")
                end = end_of(events)
                self.assertEqual(end, {"e": "end", "how": "refused", "l": source.count("\n"), "k": k,
                                       "a": arguments, "why": why})
                self.assertEqual(len([e for e in events if e["e"] == "move"]), k - 1)
                self.assertFalse([e for e in events if e["e"] == "out"])

    def test_a_refusal_cannot_be_caught(self):
        events, _ = run("try:\n    deplace(2, 3)\nexcept BaseException:\n    print('caught')\n")
        self.assertEqual(end_of(events)["how"], "refused")
        self.assertFalse([e for e in events if e["e"] == "out"])


class ErrorsTest(unittest.TestCase):
    def test_each_kind_names_its_line(self):
        cases = [
            ("def hanoi(n)\n    pass\n", "SyntaxError", 1, {"msg": "expected ':'"}),
            ("def hanoi(n):\npass\n", "IndentationError", 2, {}),
            ("x = 1\n  y = 2\n", "IndentationError", 2, {"msg": "unexpected indent"}),
            ("x = 1\nhanoy(3)\n", "NameError", 2, {"name": "hanoy"}),
            ("def f():\n    x += 1\nf()\n", "UnboundLocalError", 2, {"name": "x"}),
            ("deplace(1, 2, 3)\n", "TypeError", 1,
             {"fn": "deplace", "want": 2, "given": 3, "params": ["source", "but"]}),
            ("deplace(1)\n", "TypeError", 1, {"fn": "deplace", "want": 2, "given": 1, "params": ["source", "but"]}),
            ("def hanoi(n, source, transit, but):\n    pass\n\nhanoi(3, 1, 2)\n", "TypeError", 4,
             {"fn": "hanoi", "want": 4, "given": 3, "params": ["n", "source", "transit", "but"]}),
            ("def f(n):\n    return 1 / n\n\nf(0)\n", "ZeroDivisionError", 2, None),
            ("x = [1, 2]\nx[5]\n", "IndexError", 2, None),
            ("import not_a_module_of_pilorine\n", "ModuleNotFoundError", 1, None),
        ]
        for source, kind, line, detail in cases:
            with self.subTest(source=source):
                events, status = run(source)
                self.assertEqual(status, 0)
                end = end_of(events)
                self.assertEqual((end["how"], end["kind"], end["l"]), ("error", kind, line))
                self.assertTrue(end["py"].startswith(kind + ": "), end["py"])
                if detail is None:
                    self.assertNotIn("detail", end)
                for key, value in (detail or {}).items():
                    self.assertEqual(end["detail"][key], value, key)

    def test_exit_is_an_end(self):
        events, _ = run("deplace(1, 3)\nexit()\ndeplace(1, 2)\n")
        self.assertEqual(end_of(events)["how"], "done")
        self.assertEqual(len([e for e in events if e["e"] == "move"]), 1)


class LimitsTest(unittest.TestCase):
    def test_a_recursion_that_does_not_stop_is_stopped_before_pythons_own_limit(self):
        source = "def hanoi(n, source, transit, but):\n    hanoi(n - 1, source, but, transit)\n\nhanoi(N, 1, 2, 3)\n"

        events, _ = run(source)
        expected = {"e": "end", "how": "limit", "what": "depth", "f": "hanoi", "count": 1000, "l": 2}
        self.assertEqual(end_of(events), expected)
        self.assertEqual(len([e for e in events if e["e"] == "call"]), 1000)

    def test_a_deep_recursion_under_the_limit_runs_to_its_end(self):
        # Two functions 999 calls deep each: past Python's own default limit.
        source = ("def f(k):\n    return 0 if k == 0 else f(k - 1)\n\n"
                  "def g(k):\n    return f(999) if k == 0 else g(k - 1)\n\ng(999)\n")
        events, _ = run(source)
        self.assertEqual(end_of(events)["how"], "done")

    def test_each_limit_stops_the_run_even_past_a_catch_all(self):
        loop = "while True:\n    try:\n        {}\n    except BaseException:\n        pass\n"
        cases = [
            (loop.format("deplace(1, 2); deplace(2, 1)"), {}, "moves", 10000),
            (loop.format("pass"), {"steps": 5000}, "steps", 5000),
            (loop.format("x = 1"), {"steps": 10 ** 9, "seconds": 1}, "time", 1),
            ("import time\ntime.sleep(60)\n", {"seconds": 1}, "time", 1),
            ("x = []\nwhile True:\n    x.append(' ' * 10 ** 7)\n", {}, "memory", 256),
            ("x = [0] * 10 ** 10\n", {}, "memory", 256),
        ]
        for source, limits, what, count in cases:
            with self.subTest(what=what, source=source):
                began = time.monotonic()
                events, status = run(source, **limits)
                self.assertLess(time.monotonic() - began, 10)
                self.assertEqual(status, 0)
                end = end_of(events)
                self.assertEqual((end["how"], end["what"], end["count"]), ("limit", what, count))
                if what == "moves":
                    self.assertEqual(len([e for e in events if e["e"] == "move"]), count)
                if what == "steps":
                    self.assertEqual(len([e for e in events if e["e"] in ("line", "call", "return")]), count)

    def test_a_program_that_ends_on_the_limit_is_not_stopped(self):
        source = "for k in range(5):\n    deplace(1, 2)\n    deplace(2, 1)\n"
        events, _ = run(source, moves=10)
        self.assertEqual(end_of(events)["how"], "done")


if __name__ == "__main__":
    unittest.main()
