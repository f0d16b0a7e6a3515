/*
 * Turns the outcome of a run into French UTF-8 sentences, ready to show. finishedVerdict replays
 * the program's moves on a board of its own to see where the tower ended, and calls
 * firstMoveAwayFromGoal only for a solution longer than the minimum. The text from refusalReason
 * has no capital or full stop, so that it can be handed as the reason to refusedMoveVerdict, which
 * adds the stop. Nothing is kept between calls.
 */
#include "program_verdict.h"

#include "french_numbers.h"
#include "move_refusal.h"
#include "shortest_solution.h"

#include <cctype>

namespace hanoi {

namespace {

// A plain C string, so one operand beside it in a + must already be a std::string; hence the
// std::string(...) around some literals below.
const char *const kColon = "\u00a0: ";

std::string movesText(std::size_t count)
{
    return frenchNumber(static_cast<long long>(count)) + (count == 1 ? " mouvement" : " mouvements");
}

// "les 3 disques sont sur Tour 3" / "le disque est sur Tour 3".
std::string discsOnGoal(DISQUE n)
{
    return n == 1 ? "le disque est sur Tour 3" : "les " + std::to_string(n) + " disques sont sur Tour 3";
}

}  // namespace

// Replays the moves one by one and measures the distance left after each. With one disc and the
// moves 1 to 2, then 2 to 3, the distance is 1 at the start and still 1 after the first move, so
// the result is 1.
std::size_t firstMoveAwayFromGoal(DISQUE n, const std::vector<MVT> &moves)
{
    Board board;
    board.N = n;
    board.EMPILE();
    std::uint32_t distance = shortestSolution(n, positionOf(board)).remaining;
    for (std::size_t k = 0; k < moves.size(); ++k) {
        board.FIGDEPLACE(moves[k].T1, moves[k].T2);
        const std::uint32_t after = shortestSolution(n, positionOf(board)).remaining;
        // An equal distance counts as well as a greater one: such a move has cost a turn without
        // bringing the goal nearer.
        if (after >= distance)
            return k + 1;
        distance = after;
    }
    return 0;
}

std::string finishedVerdict(DISQUE n, const std::vector<MVT> &moves, const std::vector<int> &moveLines)
{
    if (moves.empty())
        return std::string("Termin\u00e9 sans aucun mouvement") + kColon + "hanoi a-t-elle \u00e9t\u00e9 appel\u00e9e\u00a0?";
    Board board;
    board.N = n;
    board.EMPILE();
    for (const MVT &move : moves)
        board.FIGDEPLACE(move.T1, move.T2);
    // The height alone is enough: the moves are legal, so n discs on tower 3 can only be the whole
    // tower in order.
    if (board.HAUTEUR[3] != n) {
        return "Termin\u00e9 apr\u00e8s " + movesText(moves.size()) + kColon
               + (n == 1 ? std::string("le disque n'est pas sur Tour 3.")
                         : "les " + std::to_string(n) + " disques ne sont pas tous sur Tour 3.");
    }
    const std::uint32_t minimum = solutionLength(n);
    if (moves.size() == minimum)
        return std::string("R\u00e9ussi") + kColon + discsOnGoal(n) + " en " + movesText(moves.size()) + ", le minimum.";
    std::string text = "R\u00e9ussi en " + movesText(moves.size()) + kColon + discsOnGoal(n) + ", mais le minimum est "
                       + frenchNumber(minimum);
    // Each move lowers the distance by one at most, so a solution longer than the minimum has a
    // move that did not lower it. This includes going on after the goal: one disc moved 1 to 3, 3
    // to 1, 1 to 3 gives move 2.
    const std::size_t away = firstMoveAwayFromGoal(n, moves);
    if (away > 0) {
        text += "\u00a0; le mouvement " + frenchNumber(static_cast<long long>(away));
        // away counts from 1 and moveLines from 0. Without a known line the sentence stays, only
        // the parenthesis is dropped.
        if (away <= moveLines.size() && moveLines[away - 1] > 0)
            text += " (ligne " + std::to_string(moveLines[away - 1]) + ")";
        text += " est le premier qui s'\u00e9loigne du but";
    }
    return text + '.';
}

// The board and the two towers are read for Breaks alone; the other reasons are fixed texts.
std::string refusalReason(MoveRefusal why, const Board &board, TOUR from, TOUR to)
{
    switch (why) {
    case MoveRefusal::NotWholeNumbers:
        return "les tours sont des nombres entiers";
    case MoveRefusal::OutsideTowers:
        return "les tours sont num\u00e9rot\u00e9es de 1 \u00e0 3";
    case MoveRefusal::SameTower:
        return "le disque partirait et arriverait sur la m\u00eame tour";
    case MoveRefusal::Breaks:
        return moveRefusal(board, from, to);
    }
    return {};
}

// The two values come as text because a refused argument need not be a number.
std::string refusedMoveVerdict(int line, std::size_t move, const std::string &source, const std::string &but,
                               const std::string &reason)
{
    std::string text = line > 0 ? "Ligne " + std::to_string(line) + ", mouvement " : std::string("Mouvement ");
    return text + frenchNumber(static_cast<long long>(move)) + kColon + "deplace(" + source + ", " + but
           + ") est impossible" + kColon + reason + '.';
}

// count is put in the sentence as given; the kind of limit chooses only the wording and unit.
std::string limitVerdict(ProgramLimit limit, long long count)
{
    switch (limit) {
    case ProgramLimit::Moves:
        return "Arr\u00eat\u00e9 apr\u00e8s " + frenchNumber(count) + (count == 1 ? " mouvement." : " mouvements.");
    case ProgramLimit::Steps:
        return "Arr\u00eat\u00e9 apr\u00e8s " + frenchNumber(count) + (count == 1 ? " \u00e9tape." : " \u00e9tapes.");
    case ProgramLimit::Seconds:
        return "Arr\u00eat\u00e9 apr\u00e8s " + frenchNumber(count) + "\u00a0s.";
    case ProgramLimit::Mebibytes:
        return std::string("Arr\u00eat\u00e9") + kColon + "le programme a d\u00e9pass\u00e9 " + frenchNumber(count)
               + "\u00a0Mio de m\u00e9moire.";
    }
    return {};
}

std::string recursionVerdict(const std::string &function, long long calls, int line)
{
    std::string text = std::string("La r\u00e9cursion ne s'arr\u00eate pas") + kColon + function + " s'est appel\u00e9e "
                       + frenchNumber(calls) + " fois sans revenir. Le cas de base est-il atteint\u00a0?";
    if (line > 0)
        text += " L'appel est \u00e0 la ligne " + std::to_string(line) + '.';
    return text;
}

std::string errorVerdict(int line, const std::string &french)
{
    if (line > 0)
        return "Ligne " + std::to_string(line) + kColon + french + '.';
    std::string text = french;
    if (!text.empty() && text[0] >= 'a' && text[0] <= 'z')
        text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
    return text + '.';
}

}  // namespace hanoi
