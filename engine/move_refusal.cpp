/*
 * Words the reason for an illegal move, or gives an empty string.
 */
#include "move_refusal.h"

namespace hanoi {

std::string moveRefusal(const Board &board, TOUR from, TOUR to)
{
    // Tested first, since the last message needs a top disc on `from` to name.
    if (board.HAUTEUR[from] == 0)
        return "Tour " + std::to_string(from) + " est vide";
    if (board.MVTPOSSIBLE(from, to))
        return {};
    return "le disque " + std::to_string(board.top(from)) + " ne peut pas \u00eatre pos\u00e9 sur le disque "
           + std::to_string(board.top(to));
}

}  // namespace hanoi
