/*
 * Builds the player's button, speed list and check box, sizes them to their font, and turns speeds
 * and stored choices into text and back. Fitting runs from left to right: the list is placed from
 * the button's final width and the check box from the list's, so that order matters. No state is
 * kept here: callers hold the struct of pointers, and the pupil's choices live in PupilSettings
 * under two keys.
 */
#include "window/player_controls.h"

#include "platform/pupil_settings.h"
#include "speech/announcer.h"
#include "widgets/layout_fit.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QLocale>
#include <QPushButton>

#include <algorithm>

namespace {

// Left of the disc count's label, above the board; the row below stays free
// for another button.
constexpr QRect kBoutonLectureGeometry{16, 10, 120, 25};
constexpr QRect kChoixVitesseGeometry{144, 11, 132, 23};
constexpr QRect kCaseAnimationGeometry{288, 12, 170, 21};
constexpr int kGap = 8;

// The fitting loop measures these three captions, so one added for showPlayerState must be added
// there too, or the button may be too narrow for it.
const char *const kLecture = "Lecture";
const char *const kPause = "Pause";
const char *const kRecommencer = "Recommencer";

const char *const kSpeedKey = "lecture/vitesse";
const char *const kAnimationKey = "animation/disques";

}  // namespace

QString periodText(int periodMs, const char *perStep)
{
    // French writes a decimal comma; "seconde" takes an s from 2 on.
    const QString seconds = QLocale(QLocale::French).toString(periodMs / 1000.0, 'g', 3);
    // Three significant digits: 1500 gives "1,5 seconde par mouvement", 2000 gives "2 secondes par
    // mouvement".
    return QString("%1 seconde%2 par %3").arg(seconds, periodMs >= 2000 ? "s" : "", QString::fromUtf8(perStep));
}

QString spokenSpeed(int speed)
{
    // The speed indexes the table directly, so it must already be within its range.
    return "vitesse " + QString::fromUtf8(hanoi::SPEEDS[std::size_t(speed)].name).toLower();
}

PlayerControls createPlayerControls(QWidget *client)
{
    PlayerControls c;
    c.BoutonLecture = placed(new QPushButton(kLecture, client), "BoutonLecture", kBoutonLectureGeometry);
    c.BoutonLecture->setToolTip("Touche P");

    c.ChoixVitesse = placed(new QComboBox(client), "ChoixVitesse", kChoixVitesseGeometry);
    askForAccessibleRole(c.ChoixVitesse, AccessibleRole::NamedDropDown);
    c.ChoixVitesse->setAccessibleName("Vitesse");
    c.ChoixVitesse->setAccessibleDescription("Touches + et \u2212");
    c.ChoixVitesse->setToolTip("Vitesse de la lecture : touches + et \u2212");
    // Items are added in table order, so an item's index is also its speed number; selecting
    // DEFAULT_SPEED below relies on it.
    for (const hanoi::Speed &s : hanoi::SPEEDS) {
        c.ChoixVitesse->addItem(QString::fromUtf8(s.name));
        const int item = c.ChoixVitesse->count() - 1;
        const QString period = periodText(s.periodMs, "mouvement");
        c.ChoixVitesse->setItemData(item, period, Qt::AccessibleDescriptionRole);
        c.ChoixVitesse->setItemData(item, period, Qt::ToolTipRole);
    }
    c.ChoixVitesse->view()->setAccessibleName("Vitesse");  // the list, heard as it opens
    c.ChoixVitesse->setCurrentIndex(hanoi::DEFAULT_SPEED);

    c.CaseAnimation = placed(new QCheckBox("Animer les disques", client), "CaseAnimation", kCaseAnimationGeometry);
    c.CaseAnimation->setChecked(true);
    c.CaseAnimation->setAccessibleDescription("Chaque mouvement d'un disque est montr\u00e9 en glissement.");

    c.BoutonLecture->hide();
    c.ChoixVitesse->hide();
    c.CaseAnimation->hide();
    return c;
}

void fitPlayerControls(const PlayerControls &c, int right, const QRect &beyond)
{
    // The union of the three sizes keeps the button's width steady, since showPlayerState changes
    // the caption without fitting again.
    QSize button(0, 0);
    for (const char *caption : {kLecture, kPause, kRecommencer})
        button = button.expandedTo(sizeForCaption(c.BoutonLecture, caption));
    setGeometryAtLeast(c.BoutonLecture, kBoutonLectureGeometry, button);
    // QRect::right() is the last pixel inside, hence the + 1 in the moves below. A button 120 wide
    // at 16 puts the list at 16 + 120 + 8 = 144, its designed place; one 150 wide pushes it to
    // 174.
    setGeometryAtLeast(c.ChoixVitesse, kChoixVitesseGeometry,
                       {c.ChoixVitesse->sizeHint().width(), dropDownHeight(c.ChoixVitesse, kChoixVitesseGeometry.height())});
    // Pushed right by a wider button, never closer than the gap.
    c.ChoixVitesse->move(std::max(kChoixVitesseGeometry.left(), c.BoutonLecture->geometry().right() + 1 + kGap),
                         c.ChoixVitesse->y());
    setGeometryAtLeast(c.CaseAnimation, kCaseAnimationGeometry, c.CaseAnimation->sizeHint());
    c.CaseAnimation->move(std::max(kCaseAnimationGeometry.left(), c.ChoixVitesse->geometry().right() + 1 + kGap),
                          c.CaseAnimation->y());
    // The last pixel must stay below the limit: at its designed size the box ends at 288 + 170 - 1
    // = 457, so it stays here when the limit is 458 or more.
    if (c.CaseAnimation->geometry().right() >= right) {
        // No room left of the disc count at this font: right of its
        // drop-down, on the same row.
        c.CaseAnimation->move(beyond.right() + 1 + kGap, c.CaseAnimation->y());
    }
}

void showPlayerState(const PlayerControls &c, hanoi::Player::State state)
{
    using State = hanoi::Player::State;
    // Waiting counts as running, so the button still reads "Pause" then.
    const bool running = state == State::Playing || state == State::Waiting;
    c.BoutonLecture->setText(running ? kPause : state == State::Finished ? kRecommencer : kLecture);
}

int storedSpeed(const PupilSettings &settings)
{
    return hanoi::speedFromSetting(settings.value(kSpeedKey).toString().toStdString());
}

void storeSpeed(PupilSettings &settings, int speed)
{
    settings.setValue(kSpeedKey, QString::number(speed));
}

std::optional<bool> storedAnimation(const PupilSettings &settings)
{
    // Compared as text, so a bool and its written form read alike. Other values mean no choice
    // made, which callers can tell from a stored false.
    const QString stored = settings.value(kAnimationKey).toString();
    if (stored == QLatin1String("true"))
        return true;
    if (stored == QLatin1String("false"))
        return false;
    return std::nullopt;
}

void storeAnimation(PupilSettings &settings, bool on)
{
    settings.setValue(kAnimationKey, on);
}
