// The label that shows the chain of calls behind a move.
#pragma once

#include <QHash>
#include <QLabel>
#include <QStaticText>
#include <QVector>

// Word-wrapped text whose arrows are drawn, not taken from the font: some
// fixed-pitch faces (Noto Sans Mono) draw "→" as a small, low mark that
// reads as punctuation. Each arrow keeps its place in the text (the text
// wraps and reads exactly as written); a blank of the same width is drawn
// in its place, and an arrow as wide as a character, centred on the
// lower-case letters' middle, over it.
class CallChainLabel : public QLabel {
public:
    explicit CallChainLabel(QWidget *parent);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // A text laid out for a width: the text with blanks for its arrows, and
    // where each arrow goes (its left end on its row's middle line).
    struct LaidOut {
        QStaticText blanked;
        QVector<QLineF> arrows;
    };
    const LaidOut &laidOut(const QString &text, int width);

    // The replay shows one chain per step, and a pupil steps back and forth.
    QHash<QString, LaidOut> layouts_;
};
