// A pupil's program run by the program runner, as the window follows it:
// the request it is sent, then its lines read one by one into the moves,
// the steps, what it printed and, at its end, the verdict.
#pragma once

#include "board.h"
#include "types.h"

#include <cstddef>
#include <string>
#include <vector>

namespace hanoi {

struct ProgramLimits {
    int moves = 10000;
    int steps = 200000;
    int seconds = 10;
    int mebibytes = 256;
    int depth = 1000;  // calls of one function in progress
};

// The one line (without newline) the window writes to the runner's stdin.
std::string programRequest(DISQUE n, const std::string &sourceUtf8, const ProgramLimits &limits = {});

struct ProgramArgument {
    std::string name;
    std::string value;  // as Python writes it (repr), shortened
};

// One event of the program's file, as Python's tracer reports it.
struct ProgramStep {
    enum class Kind { Line, Call, Return };
    Kind kind = Kind::Line;
    int line = 0;  // the line about to run; a call's def line; the last line a return ran
    std::string function;  // "" at module level
    std::vector<ProgramArgument> arguments;  // a call's parameters; empty for the other kinds
    int depth = 0;  // the program's calls in progress, this one included (0 at module level)
    std::size_t movesBefore = 0;  // moves made when the step begins
    std::size_t movesAfter = 0;   // once it is over: one more when its line moved a disc
    int call = -1;    // the index in steps() of the Call step of the function at work (-1: module level)
    int caller = -1;  // for a Call step, the call it was made from (-1: module level)
    int returned = -1;  // for a Call step, the index of its Return step (-1: none yet)
};

class ProgramRun {
public:
    explicit ProgramRun(DISQUE n, const ProgramLimits &limits = {});

    // One line of the runner's stdout, without its newline; false if it is
    // not one of the runner's lines (then ignored), or comes after the end.
    bool readLine(const std::string &line);

    // Endings seen by the window rather than the runner.
    enum class Stop { Button, ViewClosed, Time };
    void stop(Stop why);
    // The child ended without its last line.
    void childEnded(int exitCode, bool crashed);

    enum class Ending { Running, Done, Refused, Error, Limit, Stopped, Crashed };
    Ending ending() const { return ending_; }
    bool finished() const { return ending_ != Ending::Running; }
    // Ran to its end with the whole tower on tower 3.
    bool solved() const;

    const std::vector<MVT> &moves() const { return moves_; }
    // The line of each move, and the disc it moved, in order.
    const std::vector<int> &moveLines() const { return moveLines_; }
    const std::vector<DISQUE> &moveDiscs() const { return moveDiscs_; }
    // The index in steps() of the step whose line made each move.
    const std::vector<std::size_t> &moveSteps() const { return moveSteps_; }
    // The board after the moves so far.
    const Board &board() const { return board_; }

    // UTF-8 text the program printed since the last call.
    std::string takeOutput();

    // French, one or two sentences, once finished().
    std::string verdict() const { return verdict_; }
    // Python's own line for an error ("NameError: name 'x' is not defined"), or "".
    std::string pythonLine() const { return pythonLine_; }
    // The program's line at fault, 0 if none.
    int faultLine() const { return faultLine_; }
    // For a syntax error, the column Python points at (from 1), 0 if none.
    int faultColumn() const { return faultColumn_; }

    const std::vector<ProgramStep> &steps() const { return steps_; }
    // The Call steps in progress at step `index`, outermost first.
    std::vector<int> callsInProgress(std::size_t index) const;

private:
    void end(Ending ending, std::string verdict, int line = 0);

    DISQUE n_;
    ProgramLimits limits_;
    Board board_;
    std::vector<MVT> moves_;
    std::vector<int> moveLines_;
    std::vector<DISQUE> moveDiscs_;
    std::vector<std::size_t> moveSteps_;
    std::vector<ProgramStep> steps_;
    std::vector<int> openCalls_;
    std::string output_;
    Ending ending_ = Ending::Running;
    std::string verdict_;
    std::string pythonLine_;
    int faultLine_ = 0;
    int faultColumn_ = 0;
};

// A call in progress as the stack of calls shows it: "hanoi(n = 2, source =
// 1, transit = 3, but = 2), ligne 5", `line` the line at work in it.
std::string programCallText(const ProgramStep &call, int line);

// What a line that moved a disc did: "Ligne 6 : deplace(1, 3) : disque 2,
// Tour 1 --> Tour 3." (UTF-8, a no-break space before each colon).
std::string programMoveText(int line, MVT move, DISQUE disc);

}  // namespace hanoi
