/*
 * Builds the record of a pupil's run from JSON events, one per line, and decides how it ended.
 * readLine() appends steps and moves, and replays each move on its own board, so a move the rules
 * forbid is not recorded. openCalls_ is the stack of calls not yet returned and links each step to
 * its call. An end event, stop() or childEnded() sets the ending and its verdict; each does
 * nothing once finished() holds, so the first ending stands.
 */
#include "program_run.h"

#include "french_numbers.h"
#include "json_value.h"
#include "program_verdict.h"
#include "python_errors_fr.h"

#include <cstdlib>
#include <optional>

namespace hanoi {

namespace {

// Takes the wide JSON integer so that the range is checked before any cast to TOUR.
bool isTower(long long t)
{
    return t >= 1 && t <= 3;
}

PythonError pythonError(const JsonValue &event)
{
    PythonError error;
    error.kind = event.stringAt("kind");
    if (const JsonValue *detail = event.find("detail"); detail && detail->type == JsonValue::Type::Object) {
        error.message = detail->stringAt("msg");
        error.name = detail->stringAt("name");
        error.function = detail->stringAt("fn");
        error.want = static_cast<int>(detail->integerAt("want", -1));
        error.given = static_cast<int>(detail->integerAt("given", 0));
        if (const JsonValue *params = detail->find("params"); params && params->type == JsonValue::Type::Array)
            for (const JsonValue &param : params->items)
                if (param.type == JsonValue::Type::String)
                    error.parameters.push_back(param.text);
    }
    return error;
}

}  // namespace

std::string programRequest(DISQUE n, const std::string &sourceUtf8, const ProgramLimits &limits)
{
    return "{\"n\":" + std::to_string(n) + ",\"source\":" + jsonString(sourceUtf8)
           + ",\"moves\":" + std::to_string(limits.moves) + ",\"steps\":" + std::to_string(limits.steps)
           + ",\"seconds\":" + std::to_string(limits.seconds) + ",\"mebibytes\":" + std::to_string(limits.mebibytes)
           + ",\"depth\":" + std::to_string(limits.depth) + "}";
}

ProgramRun::ProgramRun(DISQUE n, const ProgramLimits &limits) : n_(n), limits_(limits)
{
    // EMPILE() has no argument, so the disc count must already be in N.
    board_.N = n;
    board_.EMPILE();
}

bool ProgramRun::solved() const
{
    // Done alone says only that the program ran to its end. The moves test keeps a run with n_ at
    // 0 from counting, as tower 3 then has its 0 discs from the start.
    return ending_ == Ending::Done && !moves_.empty() && board_.HAUTEUR[3] == n_;
}

void ProgramRun::end(Ending ending, std::string verdict, int line)
{
    ending_ = ending;
    verdict_ = std::move(verdict);
    faultLine_ = line;
}

// Each path that returns false does so before changing anything, so a rejected line leaves the run
// as it was.
bool ProgramRun::readLine(const std::string &line)
{
    if (finished())
        return false;
    const std::optional<JsonValue> parsed = parseJson(line);
    if (!parsed || parsed->type != JsonValue::Type::Object)
        return false;
    const JsonValue &event = *parsed;
    const std::string kind = event.stringAt("e");
    const int at = static_cast<int>(event.integerAt("l", 0));

    if (kind == "line" || kind == "call" || kind == "return") {
        ProgramStep step;
        step.kind = kind == "line" ? ProgramStep::Kind::Line
                    : kind == "call" ? ProgramStep::Kind::Call
                                     : ProgramStep::Kind::Return;
        step.line = at;
        step.function = event.stringAt("f");
        step.depth = static_cast<int>(event.integerAt("d", 0));
        // Both start at the moves made so far; move events that follow raise movesAfter on this
        // step. A line that moves two discs after 3 earlier moves ends with 3 and 5.
        step.movesBefore = step.movesAfter = moves_.size();
        const int index = static_cast<int>(steps_.size());
        if (step.kind == ProgramStep::Kind::Call) {
            if (const JsonValue *arguments = event.find("a"); arguments && arguments->type == JsonValue::Type::Array)
                for (const JsonValue &pair : arguments->items)
                    if (pair.type == JsonValue::Type::Array && pair.items.size() == 2)
                        step.arguments.push_back({pair.items[0].text, pair.items[1].text});
            // Read before the push, while the top of the stack is still the caller.
            step.caller = openCalls_.empty() ? -1 : openCalls_.back();
            step.call = index;
            openCalls_.push_back(index);
        } else {
            // Set before the pop below, so a return carries the call it ends. With a call at step
            // 1 and its return at step 3, steps_[1].returned becomes 3.
            step.call = openCalls_.empty() ? -1 : openCalls_.back();
            if (step.kind == ProgramStep::Kind::Return && !openCalls_.empty()) {
                steps_[static_cast<std::size_t>(openCalls_.back())].returned = index;
                openCalls_.pop_back();
            }
        }
        steps_.push_back(std::move(step));
        return true;
    }
    if (kind == "move") {
        // The order of the tests below matters: the tower range comes before the casts, and
        // MVTPOSSIBLE() before top() is asked of the source. An event without disc passes the last
        // test, since the default is the top disc itself.
        const long long from = event.integerAt("s"), to = event.integerAt("t");
        // A move is made by a line of the program, always a step before it.
        if (steps_.empty() || !isTower(from) || !isTower(to) || from == to
            || !board_.MVTPOSSIBLE(TOUR(from), TOUR(to))
            || event.integerAt("disc", board_.top(TOUR(from))) != board_.top(TOUR(from)))
            return false;
        // Taken before FIGDEPLACE(), which changes what top() gives. moves_, moveDiscs_,
        // moveLines_ and moveSteps_ grow together, so one index serves all four.
        moveDiscs_.push_back(board_.top(TOUR(from)));
        board_.FIGDEPLACE(TOUR(from), TOUR(to));
        moves_.push_back({TOUR(from), TOUR(to)});
        moveLines_.push_back(at);
        steps_.back().movesAfter = moves_.size();
        moveSteps_.push_back(steps_.size() - 1);
        return true;
    }
    if (kind == "out") {
        if (const long long skipped = event.integerAt("skipped", 0); skipped > 0)
            output_ += "[\u2026 " + frenchNumber(skipped) + " caract\u00e8res non montr\u00e9s \u2026]\n";
        output_ += event.stringAt("text");
        return true;
    }
    if (kind == "start")
        return true;
    if (kind != "end")
        return false;

    const std::string how = event.stringAt("how");
    if (how == "done") {
        end(Ending::Done, finishedVerdict(n_, moves_, moveLines_));
    } else if (how == "refused") {
        const JsonValue *a = event.find("a");
        if (!a || a->type != JsonValue::Type::Array || a->items.size() != 2)
            return false;
        // Kept as text because the arguments may not be numbers at all.
        const std::string &source = a->items[0].text, &but = a->items[1].text;
        const std::string why = event.stringAt("why");
        // Stands for a why not named below; from and to stay 0 unless the board has to be
        // consulted.
        MoveRefusal refusal = MoveRefusal::NotWholeNumbers;
        TOUR from = 0, to = 0;
        if (why == "range") {
            refusal = MoveRefusal::OutsideTowers;
        } else if (why == "same") {
            refusal = MoveRefusal::SameTower;
        } else if (why == "empty" || why == "larger") {
            refusal = MoveRefusal::Breaks;
            // Text with no leading number gives 0 here, which isTower() then rejects.
            from = TOUR(std::atoi(source.c_str()));
            to = TOUR(std::atoi(but.c_str()));
            // The board's rule decides; a runner that disagrees is not believed.
            if (!isTower(from) || !isTower(to) || from == to || board_.MVTPOSSIBLE(from, to))
                return false;
        }
        // By default the refused move is the one after those recorded: with 7 made, it is number
        // 8.
        const std::size_t move = static_cast<std::size_t>(event.integerAt("k", static_cast<long long>(moves_.size() + 1)));
        end(Ending::Refused, refusedMoveVerdict(at, move, source, but, refusalReason(refusal, board_, from, to)), at);
    } else if (how == "error") {
        end(Ending::Error, errorVerdict(at, frenchPythonError(pythonError(event))), at);
        pythonLine_ = event.stringAt("py");
        if (const JsonValue *detail = event.find("detail"); detail && detail->type == JsonValue::Type::Object)
            faultColumn_ = static_cast<int>(detail->integerAt("col", 0));
    } else if (how == "limit") {
        // An unknown what returns false without ending the run, so stop() or childEnded() can
        // still do so.
        const std::string what = event.stringAt("what");
        const long long count = event.integerAt("count", 0);
        if (what == "depth")
            end(Ending::Limit, recursionVerdict(event.stringAt("f"), count, at), at);
        else if (what == "moves")
            end(Ending::Limit, limitVerdict(ProgramLimit::Moves, count), at);
        else if (what == "steps")
            end(Ending::Limit, limitVerdict(ProgramLimit::Steps, count), at);
        else if (what == "time")
            end(Ending::Limit, limitVerdict(ProgramLimit::Seconds, count), at);
        else if (what == "memory")
            end(Ending::Limit, limitVerdict(ProgramLimit::Mebibytes, count), at);
        else
            return false;
    } else {
        return false;
    }
    return true;
}

void ProgramRun::stop(Stop why)
{
    if (finished())
        return;
    switch (why) {
    case Stop::Button:
        end(Ending::Stopped, "Arr\u00eat\u00e9.");
        break;
    case Stop::ViewClosed:
        end(Ending::Stopped, "Arr\u00eat\u00e9\u00a0: la vue est ferm\u00e9e.");
        break;
    case Stop::Time:
        // The figure comes from limits_, as there is no event here to give a count.
        end(Ending::Stopped, limitVerdict(ProgramLimit::Seconds, limits_.seconds));
        break;
    }
}

void ProgramRun::childEnded(int exitCode, bool crashed)
{
    // A process that exits after its end event changes nothing here. Lines still unread must go to
    // readLine() before this call, or the run is recorded as crashed and they are refused.
    if (finished())
        return;
    if (crashed)
        end(Ending::Crashed, "Python s'est arr\u00eat\u00e9 brutalement pendant l'ex\u00e9cution.");
    else
        end(Ending::Crashed, "Python s'est arr\u00eat\u00e9 sans finir l'ex\u00e9cution (code " + std::to_string(exitCode)
                                 + ").");
}

std::string ProgramRun::takeOutput()
{
    std::string text;
    // The swap leaves output_ empty, so each call gives only the text received since the last.
    text.swap(output_);
    return text;
}

std::vector<int> ProgramRun::callsInProgress(std::size_t index) const
{
    std::vector<int> calls;
    if (index >= steps_.size())
        return calls;
    // Follows the caller links outwards until -1, inserting in front so that the outermost call
    // comes first.
    for (int call = steps_[index].call; call >= 0; call = steps_[static_cast<std::size_t>(call)].caller)
        calls.insert(calls.begin(), call);
    return calls;
}

std::string programCallText(const ProgramStep &call, int line)
{
    std::string text = call.function + '(';
    for (std::size_t i = 0; i < call.arguments.size(); ++i)
        text += (i ? ", " : "") + call.arguments[i].name + " = " + call.arguments[i].value;
    return text + "), ligne " + std::to_string(line);
}

std::string programMoveText(int line, MVT move, DISQUE disc)
{
    const std::string from = std::to_string(move.T1), to = std::to_string(move.T2);
    // The no-break spaces keep each colon beside the word it follows.
    return "Ligne " + std::to_string(line) + "\u00a0: deplace(" + from + ", " + to + ")\u00a0: disque "
           + std::to_string(disc) + ", Tour " + from + " --> Tour " + to + '.';
}

}  // namespace hanoi
