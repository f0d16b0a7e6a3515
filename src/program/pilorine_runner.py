"""Pilorine's runner: runs a pupil's Python program against a board of its
own and tells the window, event by event, what the program does.

Standard library only. The window starts it as

    python3 -I pilorine_runner.py        (or: python3 -I -c "<this text>")

-I so that no PYTHON* variable, user site-packages or current folder changes
what runs. The window writes ONE line on stdin, a JSON object:

    {"n": 3, "source": "<the program>", "moves": 10000, "steps": 200000,
     "seconds": 10, "mebibytes": 256, "depth": 1000}

(only "n" and "source" are required), then may close stdin: the program
itself reads nothing from it (input() meets the end of the input).

stdout carries only the protocol: JSON lines, ASCII, one object each, "e"
naming the kind. The program's print and sys.stderr are captured and sent as
"out" events.

  {"e":"start","python":"3.11.2"}
      once the request is read.
  {"e":"line","l":6,"f":"hanoi","d":2,"m":1}
      a line of the program about to run: l its number, f the function
      ("" at module level), d the program's calls in progress (0 at module
      level), m the moves made so far.
  {"e":"call","l":1,"f":"hanoi","d":1,"m":0,"a":[["n","2"],["source","1"]]}
      a call of one of the program's functions: l its def line, d counting
      this call, a its parameters' names and values (repr, shortened).
  {"e":"return","l":5,"f":"hanoi","d":1,"m":3}
      a return (or an exception leaving the function): l the last line it
      ran, d as at its call.
  {"e":"move","l":6,"k":2,"disc":2,"s":1,"t":3}
      deplace(s, t), called at line l, moved disc `disc`: the k-th move.
  {"e":"out","text":"..."}
      what the program printed, at most 8 KiB per event, sent before the
      next event. Past 1 MiB in all only the last 64 KiB are kept, sent at
      the end with "skipped": the number of characters left out before them.
  {"e":"end","how":...}
      the last line:
      "done"     the program ended (or called exit()).
      "refused"  "l","k","a":[repr(source), repr(but)],"why": one of "type"
                 (not two whole numbers), "range" (outside 1..3), "same",
                 "empty" (nothing on source), "larger" (a smaller disc on but).
      "error"    "kind" (the exception's class), "l" (the program's line,
                 0 if none), "py" (Python's own last line of the message),
                 "detail" for some kinds: SyntaxError and its subclasses
                 {"msg","col"}, NameError {"name"}, a wrong number of
                 arguments (TypeError) {"fn","want","given","params"}.
      "limit"    "what": "moves", "steps", "time" or "memory", "count" the
                 limit reached (moves, steps, seconds, mebibytes), "l" the
                 line at work; or "depth" with "f" the function, "count"
                 its calls in progress and "l" the line of the call.

Steps are events of the program's own file only: the module's own call and
return are not events, nor anything inside deplace, imported modules or
comprehensions' and class bodies' frames (their lines count as the
enclosing function's).
The runner ends itself with os._exit after its last line, so that nothing
the program left (threads, finalizers) runs after it.

Limits: moves, steps and depth are counted here; time by an alarm and a
check every 256 steps; memory by RLIMIT_AS (a MemoryError). Code that no
signal interrupts (a loop inside one C function) is ended by the
processor-time limit, seconds + 2, which kills the process without a last
line: the window keeps a timer of its own. Exit status: 0 after the last
line, 2 for a request it cannot read (nothing on stdout, a line on stderr),
1 when the window has gone.
"""

import builtins
import json
import os
import re
import reprlib
import signal
import sys
import time
import traceback
import warnings

try:
    import resource
except ImportError:  # not on Windows
    resource = None

FILENAME = "<programme>"
HIDDEN_FRAMES = {"<listcomp>", "<dictcomp>", "<setcomp>", "<genexpr>"}
CO_NEWLOCALS = 0x02
OUT_CHUNK = 8 * 1024
OUT_BUDGET = 1024 * 1024
OUT_TAIL = 64 * 1024
FLUSH_BYTES = 32 * 1024
FLUSH_SECONDS = 0.1


class State:
    def __init__(self, request):
        self.fd = None  # the protocol's descriptor
        self.n = int(request["n"])
        if not 0 <= self.n <= 64:
            raise ValueError("n")
        self.max_moves = int(request.get("moves", 10000))
        self.max_steps = int(request.get("steps", 200000))
        self.seconds = int(request.get("seconds", 10))
        self.mebibytes = int(request.get("mebibytes", 256))
        self.max_depth = int(request.get("depth", 1000))
        self.towers = [None, list(range(self.n, 0, -1)), [], []]
        self.moves = 0
        self.steps = 0
        self.deadline = time.monotonic() + self.seconds
        self.active = {}  # code object -> its calls in progress
        self.buf = []
        self.buf_size = 0
        self.last_flush = time.monotonic()
        self.writing = False
        self.deferred = None
        self.out_pending = []
        self.out_total = 0
        self.out_skipped = 0
        self.out_tail = ""


st = None


def write_raw(data):
    view = memoryview(data)
    while view:
        try:
            written = os.write(st.fd, view)
        except OSError:  # the window is gone
            os._exit(1)
        view = view[written:]


def flush():
    # An alarm that would end the run while lines are being written waits
    # for them (see on_alarm), so that none is lost or cut.
    was_writing = st.writing
    st.writing = True
    if st.buf:
        data = "".join(st.buf).encode("ascii")
        st.buf = []
        st.buf_size = 0
        write_raw(data)
    st.last_flush = time.monotonic()
    st.writing = was_writing
    if not was_writing:
        end_if_deferred()


def write_line(text):
    st.writing = True
    st.buf.append(text)
    st.buf.append("\n")
    st.buf_size += len(text) + 1
    if st.buf_size >= FLUSH_BYTES:
        flush()
    st.writing = False
    end_if_deferred()


def end_if_deferred():
    if st.deferred is not None:
        what, count = st.deferred
        st.deferred = None
        finish_limit(what, count, program_line())


def send_output():
    text = "".join(st.out_pending)
    st.out_pending = []
    for start in range(0, len(text), OUT_CHUNK):
        write_line('{"e":"out","text":%s}' % json.dumps(text[start:start + OUT_CHUNK]))


def add_output(text):
    room = OUT_BUDGET - st.out_total
    if room > 0:
        part = text[:room]
        st.out_pending.append(part)
        st.out_total += len(part)
        text = text[room:]
    if text:
        st.out_skipped += len(text)
        st.out_tail = (st.out_tail + text[-OUT_TAIL:])[-OUT_TAIL:]


def finish(event):
    """Writes the last line and ends the process."""
    st.writing = True  # a late alarm must not write a second end
    if st.out_pending:
        send_output()
    if st.out_tail:
        st.buf.append('{"e":"out","text":%s,"skipped":%d}\n'
                      % (json.dumps(st.out_tail), st.out_skipped - len(st.out_tail)))
    st.buf.append(json.dumps(dict({"e": "end"}, **event), separators=(",", ":")) + "\n")
    flush()
    os._exit(0)


def finish_limit(what, count, line):
    finish({"how": "limit", "what": what, "count": count, "l": line})


def program_line():
    """The line of the program at work: its innermost frame's."""
    frame = sys._getframe(1)
    while frame is not None and frame.f_code.co_filename != FILENAME:
        frame = frame.f_back
    return frame.f_lineno if frame is not None else 0


class Capture:
    """sys.stdout and sys.stderr for the program: what it writes becomes
    "out" events, never protocol."""

    encoding = "utf-8"
    errors = "strict"

    def write(self, text):
        if not isinstance(text, str):
            raise TypeError("write() argument must be str, not %s" % type(text).__name__)
        add_output(text)
        return len(text)

    def writelines(self, lines):
        for text in lines:
            self.write(text)

    def flush(self):
        pass

    def writable(self):
        return True

    def readable(self):
        return False

    def isatty(self):
        return False

    def fileno(self):
        raise OSError("pas de descripteur pour la sortie du programme")


def deplace(source, but):
    """Moves the top disc of tower `source` onto tower `but`."""
    line = program_line()
    if st.moves >= st.max_moves:
        finish_limit("moves", st.max_moves, line)
    towers = st.towers
    if type(source) is not int or type(but) is not int:
        why = "type"
    elif not (1 <= source <= 3 and 1 <= but <= 3):
        why = "range"
    elif source == but:
        why = "same"
    elif not towers[source]:
        why = "empty"
    elif towers[but] and towers[but][-1] < towers[source][-1]:
        why = "larger"
    else:
        why = None
    if why is not None:
        finish({"how": "refused", "l": line, "k": st.moves + 1,
                "a": [short_repr(source), short_repr(but)], "why": why})
    disc = towers[source].pop()
    towers[but].append(disc)
    st.moves += 1
    if st.out_pending:
        send_output()
    write_line('{"e":"move","l":%d,"k":%d,"disc":%d,"s":%d,"t":%d}'
               % (line, st.moves, disc, source, but))


_shortener = reprlib.Repr()
_shortener.maxstring = 40
_shortener.maxother = 40
_shortener.maxlong = 40


def short_repr(value):
    if type(value) is int and -10**15 < value < 10**15:
        return str(value)
    try:
        return _shortener.repr(value)
    except BaseException:
        return "?"


def step(line, text):
    """Writes one step of `line`, counting it against the limits."""
    if st.steps >= st.max_steps:
        finish_limit("steps", st.max_steps, line)
    st.steps += 1
    if st.out_pending:
        send_output()
    write_line(text)
    if st.steps & 255 == 0:
        now = time.monotonic()
        if now >= st.deadline:
            finish_limit("time", st.seconds, line)
        if now - st.last_flush >= FLUSH_SECONDS:
            flush()


def make_tracer(module_code):
    stack = []  # (function's name as JSON, depth) of the calls in progress

    def where():
        return stack[-1] if stack else ('""', 0)

    def traced_line(frame, event, arg):
        if event == "line":
            name, depth = where()
            line = frame.f_lineno
            step(line, '{"e":"line","l":%d,"f":%s,"d":%d,"m":%d}' % (line, name, depth, st.moves))
        return traced_line

    def tracer(frame, event, arg):
        code = frame.f_code
        if code.co_filename != FILENAME:
            return None
        # The module, class bodies (no locals of their own) and
        # comprehensions are not calls: their lines count as the caller's.
        if code is module_code or not code.co_flags & CO_NEWLOCALS or code.co_name in HIDDEN_FRAMES:
            return traced_line
        calls = st.active.get(code, 0) + 1
        if calls > st.max_depth:
            caller = frame.f_back
            while caller is not None and caller.f_code.co_filename != FILENAME:
                caller = caller.f_back
            finish({"how": "limit", "what": "depth", "f": code.co_name, "count": st.max_depth,
                    "l": caller.f_lineno if caller is not None else code.co_firstlineno})
        st.active[code] = calls
        name = json.dumps(code.co_name)
        depth = len(stack) + 1
        count = code.co_argcount + code.co_kwonlyargcount
        count += bool(code.co_flags & 0x04) + bool(code.co_flags & 0x08)  # *args, **kwargs
        values = frame.f_locals
        arguments = [[param, short_repr(values.get(param))] for param in code.co_varnames[:count]]
        step(code.co_firstlineno, '{"e":"call","l":%d,"f":%s,"d":%d,"m":%d,"a":%s}'
             % (code.co_firstlineno, name, depth, st.moves, json.dumps(arguments, separators=(",", ":"))))
        stack.append((name, depth))

        def traced_function(frame, event, arg):
            if event == "line":
                line = frame.f_lineno
                step(line, '{"e":"line","l":%d,"f":%s,"d":%d,"m":%d}' % (line, name, depth, st.moves))
            elif event == "return":
                line = frame.f_lineno
                step(line, '{"e":"return","l":%d,"f":%s,"d":%d,"m":%d}' % (line, name, depth, st.moves))
                st.active[code] -= 1
                if stack:
                    stack.pop()
            return traced_function

        return traced_function

    return tracer


ARGUMENT_COUNT = [
    re.compile(r"^([\w.]+)\(\) takes (\d+) positional arguments? but (\d+) (?:was|were) given$"),
    re.compile(r"^([\w.]+)\(\) missing (\d+) required positional arguments?: "),
]


def function_parameters(name, program_globals):
    if name == "deplace":
        return ["source", "but"]
    function = program_globals.get(name.split(".")[-1])
    code = getattr(function, "__code__", None)
    if code is None:
        return None
    return list(code.co_varnames[:code.co_argcount])


def error_line(error):
    """The program's innermost line in the error's traceback, 0 if none."""
    line = 0
    tb = error.__traceback__
    while tb is not None:
        if tb.tb_frame.f_code.co_filename == FILENAME:
            line = tb.tb_lineno
        tb = tb.tb_next
    return line


def error_event(error, program_globals):
    kind = type(error).__name__
    python_line = traceback.format_exception_only(type(error), error)[-1].strip()
    line = 0
    detail = None
    if isinstance(error, SyntaxError):
        if error.filename == FILENAME:
            line = error.lineno or 0
        detail = {"msg": str(error.msg), "col": error.offset or 0}
    else:
        line = error_line(error)
    if isinstance(error, NameError):
        name = getattr(error, "name", None)
        if not name:
            found = re.search(r"'([^']+)'", str(error))
            name = found.group(1) if found else ""
        detail = {"name": name}
    elif type(error) is TypeError:
        message = str(error)
        for number, pattern in enumerate(ARGUMENT_COUNT):
            found = pattern.match(message)
            if not found:
                continue
            function = found.group(1)
            params = function_parameters(function, program_globals)
            if number == 0:
                want, given = int(found.group(2)), int(found.group(3))
            elif params is not None:
                want = len(params)
                given = want - int(found.group(2))
            else:
                break
            detail = {"fn": function.split(".")[-1], "want": want, "given": given, "params": params or []}
            break
    event = {"how": "error", "kind": kind, "l": line, "py": python_line}
    if detail is not None:
        event["detail"] = detail
    return event


def set_limits():
    if resource is not None:
        # The time is the alarm's; the processor's limit only stops a
        # program caught in code that no signal interrupts.
        cpu = st.seconds + 2
        resource.setrlimit(resource.RLIMIT_CPU, (cpu, cpu + 1))
        memory = st.mebibytes * 1024 * 1024
        try:
            resource.setrlimit(resource.RLIMIT_AS, (memory, memory))
        except (ValueError, OSError):
            pass
        try:
            resource.setrlimit(resource.RLIMIT_CORE, (0, 0))
        except (ValueError, OSError):
            pass
    if hasattr(signal, "SIGALRM"):
        signal.signal(signal.SIGALRM, on_alarm)
        signal.alarm(st.seconds)
    # Our depth limit stops a recursion, not Python's.
    sys.setrecursionlimit(max(sys.getrecursionlimit(), 4 * st.max_depth + 200))


def on_alarm(signum, frame):
    if st.writing:
        st.deferred = ("time", st.seconds)
        return
    finish_limit("time", st.seconds, program_line())


def main():
    global st
    request_line = sys.stdin.buffer.readline()
    try:
        request = json.loads(request_line.decode("utf-8"))
        source = request["source"]
        if not isinstance(source, str):
            raise ValueError("source")
        st = State(request)
    except (ValueError, KeyError, TypeError, AttributeError) as problem:
        sys.stderr.write("pilorine_runner: bad request: %s\n" % problem)
        sys.exit(2)

    # The protocol keeps a descriptor of its own; the program's 0 and 1 lead
    # nowhere (2 stays, for Python's own fatal messages), and input() meets
    # the end at once.
    st.fd = os.dup(1)
    null = os.open(os.devnull, os.O_RDWR)
    for fd in (0, 1):
        os.dup2(null, fd)
    os.close(null)
    sys.stdin = open(os.devnull, "r")
    sys.stdout = sys.stderr = Capture()

    write_line(json.dumps({"e": "start", "python": "%d.%d.%d" % sys.version_info[:3]}, separators=(",", ":")))
    program_globals = {"__name__": "__main__", "__builtins__": builtins, "deplace": deplace, "N": st.n}
    try:
        with warnings.catch_warnings():
            warnings.simplefilter("ignore")
            code = compile(source, FILENAME, "exec")
    except (SyntaxError, ValueError) as error:
        finish(error_event(error, program_globals))

    set_limits()
    try:
        sys.settrace(make_tracer(code))
        exec(code, program_globals)
        sys.settrace(None)
    except SystemExit:
        sys.settrace(None)
    except MemoryError as error:
        sys.settrace(None)
        program_globals.clear()
        finish_limit("memory", st.mebibytes, error_line(error))
    except BaseException as error:
        sys.settrace(None)
        finish(error_event(error, program_globals))
    finish({"how": "done"})


if __name__ == "__main__":
    main()
