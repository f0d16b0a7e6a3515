// The label that shows the chain of calls behind a move.
#pragma once

#include <QColor>
#include <QHash>
#include <QLabel>
#include <QPixmap>
#include <QTextLayout>
#include <QVector>

#include <memory>

// Word-wrapped text whose arrows are drawn, not taken from the font: some
// fixed-pitch faces (Noto Sans Mono) draw "→" as a small, low mark that
// reads as punctuation. The text is laid out with a no-break space in each
// arrow's place (as wide in a fixed-pitch face, and like the arrow it never
// starts a row), and an arrow as wide as a character, centred on the
// lower-case letters' middle, is drawn there. The label's text, which a
// screen reader reads, keeps its arrows.
//
// A step changes the chain's tail only: the text is drawn once into a kept
// picture, and a new chain redraws it from the first character that
// differs.
class CallChainLabel : public QLabel {
public:
    explicit CallChainLabel(QWidget *parent);

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    // A text laid out for a width, with blanks for its arrows, and where
    // each arrow goes (from its left to its right end, on its row's middle).
    struct LaidOut {
        std::shared_ptr<QTextLayout> blanked;
        QVector<QLineF> arrows;
    };
    const LaidOut &laidOut(const QString &text, int width);
    // Brings the kept picture up to `text`, redrawing what changed.
    void drawChanges(const QString &text, QSize size);
    void choosePaper();

    // The replay shows one chain per step, and a pupil steps back and forth:
    // the chains laid out for one width.
    QHash<QString, LaidOut> layouts_;
    int layoutWidth_ = -1;
    QPixmap picture_;
    QString drawn_;  // the text in picture_, laid out:
    std::shared_ptr<QTextLayout> drawnLayout_;
    QColor paper_;   // the page's colour under it, if one
};
