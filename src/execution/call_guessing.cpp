#include "execution/call_guessing.h"

#include "board/tower_key.h"
#include "replay/replay.h"
#include "typography/french_typography.h"
#include "widgets/focus.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include <algorithm>

namespace {

// The six picks, as (source, transit, but), in reading order.
constexpr hanoi::TOUR kPicks[6][3] = {{1, 2, 3}, {1, 3, 2}, {2, 1, 3}, {2, 3, 1}, {3, 1, 2}, {3, 2, 1}};

}  // namespace

CallGuessing::CallGuessing(QWidget *window, QBoxLayout *layout, Replay *replay, QStyle *buttonStyle)
    : QObject(window), replay_(replay)
{
    CaseDevineAppels = new QCheckBox("&Deviner les appels", window);  // Alt+D
    CaseDevineAppels->setObjectName("CaseDevineAppels");
    CaseDevineAppels->setStyle(buttonStyle);
    connect(CaseDevineAppels, &QCheckBox::toggled, this, &CallGuessing::setShown);
    layout->addWidget(CaseDevineAppels);

    auto *grid = new QGridLayout;
    for (int i = 0; i < 6; ++i) {
        const hanoi::TOUR *p = kPicks[i];
        auto *button = new QPushButton(QString("(%1, %2, %3)").arg(p[0]).arg(p[1]).arg(p[2]), window);
        button->setObjectName(QString("DevineAppel%1%2%3").arg(p[0]).arg(p[1]).arg(p[2]));
        button->setAccessibleName(QString("source %1, transit %2, but %3").arg(p[0]).arg(p[1]).arg(p[2]));
        button->setStyle(buttonStyle);
        button->setVisible(false);
        button->setEnabled(false);
        connect(button, &QPushButton::clicked, this, [this, p] { pick(p[0], p[1]); });
        grid->addWidget(button, i / 3, i % 3);
        picks_[i] = button;
    }
    layout->addLayout(grid);
    // Tab reaches the picks right after their check box, in reading order.
    QWidget *previous = CaseDevineAppels;
    for (QPushButton *button : picks_) {
        QWidget::setTabOrder(previous, button);
        previous = button;
    }

    LabelDevineAppel = new QLabel(window);
    LabelDevineAppel->setObjectName("LabelDevineAppel");
    LabelDevineAppel->setWordWrap(true);
    LabelDevineAppel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    LabelDevineAppel->setVisible(false);
    layout->addWidget(LabelDevineAppel);
}

QWidget *CallGuessing::firstControl() const { return CaseDevineAppels; }
QWidget *CallGuessing::lastControl() const { return picks_.back(); }

bool CallGuessing::isOn() const { return CaseDevineAppels->isChecked(); }

void CallGuessing::setAvailable(bool available)
{
    if (!available && CaseDevineAppels->isChecked())
        CaseDevineAppels->setChecked(false);
    setEnabledKeepingFocusOnPage(CaseDevineAppels, available);
}

bool CallGuessing::atCall() const
{
    const hanoi::Instruction kind = replay_->trace().at(replay_->instruction()).kind;
    return CaseDevineAppels->isChecked()
           && (kind == hanoi::Instruction::FirstCall || kind == hanoi::Instruction::SecondCall);
}

QString CallGuessing::prompt() const
{
    if (!atCall())
        return {};
    const hanoi::TraceStep &step = replay_->trace().at(replay_->instruction());
    return QString("%1 appelle %2.")
        .arg(unbrokenCallText(step.call), hiddenCallText(step.call.n - 1, towerKeys_.pending()));
}

void CallGuessing::showPosition()
{
    towerKeys_.other();
    const bool on = atCall();
    for (QPushButton *button : picks_)
        setEnabledKeepingFocusOnPage(button, on);
    if (!picking_)
        LabelDevineAppel->clear();
}

void CallGuessing::setShown(bool on)
{
    towerKeys_.other();
    for (QPushButton *button : picks_)
        button->setVisible(on);
    LabelDevineAppel->setVisible(on);
    LabelDevineAppel->clear();
    showPosition();
    emit promptChanged();
}

void CallGuessing::restart()
{
    score_.restart();
    towerKeys_.other();
    LabelDevineAppel->clear();
}

// Judged against the call about to be made, then on to that call's entry.
void CallGuessing::pick(hanoi::TOUR source, hanoi::TOUR transit)
{
    if (!atCall())
        return;
    const std::uint32_t p = replay_->instruction();
    const hanoi::TraceStep step = replay_->trace().at(p);
    const hanoi::CallGuess guess = hanoi::judgeCallGuess(step, source, transit);
    score_.judge(p, guess.right);
    // A pick made with a button leaves the focus in the game, not on the
    // window where the buttons, disabled until the next call, would drop it.
    QWidget *focused = CaseDevineAppels->window()->focusWidget();
    const bool fromButton = std::find(picks_.begin(), picks_.end(), focused) != picks_.end();
    picking_ = true;
    replay_->goToInstruction(p + 1);
    picking_ = false;
    if (fromButton)
        CaseDevineAppels->setFocus(Qt::OtherFocusReason);
    QString verdict;
    if (guess.right) {
        verdict = QString("Bien vu%1 %2.").arg(colon(), unbrokenCallText(guess.actual));
    } else {
        const bool first = step.kind == hanoi::Instruction::FirstCall;
        verdict = QString("Non%1 c'\u00e9tait %2, c'est-\u00e0-dire %3.")
                      .arg(colon(), unbrokenCallText(guess.actual),
                           first ? QString("hanoi(%1, source, but, transit)").arg(nMinusOne(listing_))
                                 : QString("hanoi(%1, transit, source, but)").arg(nMinusOne(listing_)));
    }
    verdict += QString(" Score%1 %2 / %3").arg(colon()).arg(score_.right()).arg(score_.total());
    LabelDevineAppel->setText(verdict);
    emit said(verdict);
}

bool CallGuessing::keyPressed(const QKeyEvent &key)
{
    if (!atCall() || isModifierKey(key))
        return false;
    if (key.key() == Qt::Key_Escape && towerKeys_.pending()) {
        towerKeys_.other();
        emit promptChanged();
        return true;
    }
    const hanoi::TOUR t = towerOfKey(key);
    if (!t)
        return false;
    // The source typed again still waits for its transit; other keys keep
    // it too.
    if (t == towerKeys_.pending())
        return true;
    const hanoi::TowerKeys::Result typed = towerKeys_.tower(t);
    if (typed.move) {
        pick(typed.mvt.T1, typed.mvt.T2);
    } else {
        emit promptChanged();
        emit said(QString("Source %1, transit ?").arg(t));
    }
    return true;
}
