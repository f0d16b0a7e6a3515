// The window's texts as a screen reader should say them.
#pragma once

#include "played_path.h"
#include "types.h"

#include <QString>

#include <cstdint>

// A text shown on screen, for the ear: "-->" is said "vers", the chain's
// arrow "appelle", " / " "sur", a call "hanoi de 3, 1, 3, 2" (an argument to
// guess, "?", "inconnu"), "n-1" "n moins 1"; a typed source "Tour 2 --> ?" is
// said "Tour 2, puis ?"; no-break spaces are plain ones.
QString spokenText(QString shown);

// A manual move: "Disque 1, Tour 1 vers Tour 2. Coups joués : 1, minimum : 15.";
// one taken back "Mouvement annulé : disque 1, Tour 2 vers Tour 1. ...", one
// played again "Mouvement rejoué : disque 1, ...".
QString spokenMove(hanoi::DISQUE disc, hanoi::MVT move, int made, std::uint32_t minimum,
                   hanoi::PlayedPath::Step step = hanoi::PlayedPath::Step::Played);
