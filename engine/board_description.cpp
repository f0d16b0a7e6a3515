/*
 * Builds the French text by reading the board's heights and levels directly, one phrase per tower,
 * without changing the board.
 */
#include "board_description.h"

namespace hanoi {

std::string towerContents(const Board &board, TOUR t)
{
    const int height = board.HAUTEUR[t];
    if (height == 0)
        return "vide";
    // Zero has already returned, so one disc takes the singular and two or more the plural.
    std::string text = height == 1 ? "disque " : "disques ";
    for (int level = 1; level <= height; ++level) {
        if (level > 1)
            text += ", ";
        text += std::to_string(board.PLANCHE[t][level]);
    }
    return text;
}

std::string boardDescription(const Board &board)
{
    std::string text;
    for (TOUR t = 1; t <= 3; ++t) {
        if (t > 1)
            text += ' ';
        text += "Tour " + std::to_string(t) + "\u00a0: " + towerContents(board, t) + '.';
    }
    return text;
}

}  // namespace hanoi
