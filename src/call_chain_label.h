// The label that shows the chain of calls behind a move.
#pragma once

#include <QLabel>

#include <memory>

class QTextLayout;

// Word-wrapped text whose arrows are drawn, not taken from the font: some
// fixed-pitch faces (Noto Sans Mono) draw "→" as a small, low mark that
// reads as punctuation. Each arrow keeps its place in the text (the text
// wraps and reads exactly as written); its glyph is left unpainted and an
// arrow as wide as a character, centred on the lower-case letters' middle,
// is drawn over it.
class CallChainLabel : public QLabel {
public:
    explicit CallChainLabel(QWidget *parent);
    ~CallChainLabel() override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // Laid out again only when the text, the width or the font change.
    std::unique_ptr<QTextLayout> layout_;
    QString laidOutText_;
    int laidOutWidth_ = -1;
    QString laidOutFont_;
};
