#include "window/player_controls.h"

#include "widgets/layout_fit.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLocale>
#include <QPushButton>
#include <QSettings>

#include <algorithm>

namespace {

// Left of the disc count's label, above the board; the row below stays free
// for another button.
constexpr QRect kBoutonLectureGeometry{16, 10, 120, 25};
constexpr QRect kChoixVitesseGeometry{144, 11, 132, 23};
constexpr int kGap = 8;

const char *const kLecture = "Lecture";
const char *const kPause = "Pause";
const char *const kRecommencer = "Recommencer";

const char *const kSpeedKey = "lecture/vitesse";

}  // namespace

QString periodText(int periodMs, const char *perStep)
{
    // French writes a decimal comma; "seconde" takes an s from 2 on.
    const QString seconds = QLocale(QLocale::French).toString(periodMs / 1000.0, 'g', 3);
    return QString("%1 seconde%2 par %3").arg(seconds, periodMs >= 2000 ? "s" : "", QString::fromUtf8(perStep));
}

QString spokenSpeed(int speed)
{
    return "vitesse " + QString::fromUtf8(hanoi::SPEEDS[std::size_t(speed)].name).toLower();
}

PlayerControls createPlayerControls(QWidget *client)
{
    PlayerControls c;
    c.BoutonLecture = placed(new QPushButton(kLecture, client), "BoutonLecture", kBoutonLectureGeometry);
    c.BoutonLecture->setToolTip("Touche P");

    c.ChoixVitesse = placed(new QComboBox(client), "ChoixVitesse", kChoixVitesseGeometry);
    c.ChoixVitesse->setAccessibleName("Vitesse");
    c.ChoixVitesse->setAccessibleDescription("Touches + et \u2212");
    c.ChoixVitesse->setToolTip("Vitesse de la lecture : touches + et \u2212");
    for (const hanoi::Speed &s : hanoi::SPEEDS) {
        c.ChoixVitesse->addItem(QString::fromUtf8(s.name));
        const int item = c.ChoixVitesse->count() - 1;
        const QString period = periodText(s.periodMs, "mouvement");
        c.ChoixVitesse->setItemData(item, period, Qt::AccessibleDescriptionRole);
        c.ChoixVitesse->setItemData(item, period, Qt::ToolTipRole);
    }
    c.ChoixVitesse->view()->setAccessibleName("Vitesse");  // the list, heard as it opens
    c.ChoixVitesse->setCurrentIndex(hanoi::DEFAULT_SPEED);

    c.BoutonLecture->hide();
    c.ChoixVitesse->hide();
    return c;
}

void fitPlayerControls(const PlayerControls &c)
{
    QSize button(0, 0);
    for (const char *caption : {kLecture, kPause, kRecommencer})
        button = button.expandedTo(sizeForCaption(c.BoutonLecture, caption));
    setGeometryAtLeast(c.BoutonLecture, kBoutonLectureGeometry, button);
    setGeometryAtLeast(c.ChoixVitesse, kChoixVitesseGeometry,
                       {c.ChoixVitesse->sizeHint().width(), dropDownHeight(c.ChoixVitesse, kChoixVitesseGeometry.height())});
    // Pushed right by a wider button, never closer than the gap.
    c.ChoixVitesse->move(std::max(kChoixVitesseGeometry.left(), c.BoutonLecture->geometry().right() + 1 + kGap),
                         c.ChoixVitesse->y());
}

void showPlayerState(const PlayerControls &c, hanoi::Player::State state)
{
    using State = hanoi::Player::State;
    const bool running = state == State::Playing || state == State::Waiting;
    c.BoutonLecture->setText(running ? kPause : state == State::Finished ? kRecommencer : kLecture);
}

int storedSpeed()
{
    const QSettings settings("Pilorine", "Pilorine");
    return hanoi::speedFromSetting(settings.value(kSpeedKey).toString().toStdString());
}

void storeSpeed(int speed)
{
    QSettings settings("Pilorine", "Pilorine");
    settings.setValue(kSpeedKey, QString::number(speed));
}
