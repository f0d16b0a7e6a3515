#include "graph/graph_window.h"

#include "graph/graph_texts.h"
#include "graph/graph_view.h"
#include "graph_neighbours.h"
#include "replay/board_changes.h"
#include "replay/replay.h"
#include "speech/announcer.h"
#include "shortest_solution.h"
#include "typography/french_typography.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// What the view asks for where the screen has room.
constexpr QSize kPreferredSize{600, 640};

// The row of a label whose text changes at every move. The label is outside
// any layout, so that a new text lays nothing out again (the legend's rich
// text would be measured anew each time): only the label is drawn again. The
// row is as tall as the longest text needs at its width.
class SteadyRow : public QWidget {
public:
    SteadyRow(QWidget *parent, QString longest) : QWidget(parent), longest_(std::move(longest))
    {
        QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        policy.setHeightForWidth(true);
        setSizePolicy(policy);
    }
    QLabel *label = nullptr;

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override
    {
        const QMargins m = label->contentsMargins();
        return fontMetrics()
                   .boundingRect(QRect(0, 0, std::max(1, width - m.left() - m.right()), 1 << 20), Qt::TextWordWrap,
                                 longest_)
                   .height()
               + m.top() + m.bottom();
    }
    QSize sizeHint() const override { return {0, heightForWidth(width() > 0 ? width() : 300)}; }

protected:
    void resizeEvent(QResizeEvent *) override { label->setGeometry(rect()); }

private:
    QString longest_;
};

QString swatch(const QColor &colour, const char *glyphs)
{
    return QString("<span style=\"color:%1\">%2</span>").arg(colour.name(), QString::fromUtf8(glyphs));
}

}  // namespace

GraphWindow::GraphWindow(QWidget *parent, const hanoi::Board &board, const BoardChanges &boardChanges,
                         const Replay &replay, const PlayMode &mode, const hanoi::PlayedPath &manualPath,
                         QStyle *controlStyle)
    : DockedView(parent),
      board_(board),
      replay_(replay),
      mode_(mode),
      manualPath_(manualPath),
      controlStyle_(controlStyle)
{
    setObjectName("FenetreGraphe");
    askForAccessibleRole(this, AccessibleRole::View);
    setWindowTitle(QString("Pilorine ") + QChar(0x2014) + " graphe des positions");
    setAccessibleName(windowTitle());
    resize(kPreferredSize);
    // Whatever moved the board, the graph shows where it stands.
    connect(&boardChanges, &BoardChanges::changed, this, &GraphWindow::follow);
    connect(&replay_, &Replay::changed, this, &GraphWindow::follow);
    connect(&mode_, &PlayMode::changed, this, &GraphWindow::follow);
}

GraphWindow::~GraphWindow() = default;

void GraphWindow::createContents()
{
    view_ = new GraphView(this);
    connect(view_, &GraphView::moveAsked, this, [this](hanoi::MVT move) { emit moveAsked(move.T1, move.T2); });

    texts_ = new QWidget(this);
    const auto label = [](QWidget *parent, const char *name) {
        auto *l = new QLabel(parent);
        l->setObjectName(name);
        l->setWordWrap(true);
        return l;
    };
    LabelGraphe = label(texts_, "LabelGraphe");
    auto *positionRow = new SteadyRow(texts_, distanceText(hanoi::solutionLength(hanoi::NMAX)));
    LabelPosition = label(positionRow, "LabelPosition");
    LabelPosition->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    positionRow->label = LabelPosition;
    LabelLegende = label(texts_, "LabelLegende");
    LabelLegende->setTextFormat(Qt::RichText);
    BoutonAjuster = new QPushButton("Ajuster", texts_);
    BoutonAjuster->setObjectName("BoutonAjuster");
    BoutonAjuster->setToolTip("Touche 0");
    // A click on the button leaves the focus on the graph, where the keys are.
    BoutonAjuster->setFocusPolicy(Qt::TabFocus);
    connect(BoutonAjuster, &QPushButton::clicked, view_, &GraphView::fit);
    for (QWidget *w : {static_cast<QWidget *>(LabelGraphe), static_cast<QWidget *>(LabelPosition),
                       static_cast<QWidget *>(BoutonAjuster)})
        w->setStyle(controlStyle_);

    auto *bottom = new QHBoxLayout;
    bottom->addWidget(LabelLegende, 1);
    bottom->addWidget(BoutonAjuster, 0, Qt::AlignTop);
    auto *texts = new QVBoxLayout(texts_);
    texts->setContentsMargins(0, 0, 0, 0);
    texts->addWidget(LabelGraphe);
    texts->addWidget(positionRow);
    texts->addLayout(bottom);
    texts->addStretch(1);
    layout_ = new QBoxLayout(QBoxLayout::TopToBottom, this);
    layout_->setContentsMargins(6, 6, 6, 6);
    layout_->addWidget(view_, 1);
    layout_->addWidget(texts_);
    arrangeTexts();
    setTabOrder(view_, BoutonAjuster);
    // Made while the window shows, the controls would show a moment later
    // (the layout shows them): the view is shown now, so that it is the
    // window's focused control whenever the platform activates the window.
    view_->show();
    view_->setFocus(Qt::OtherFocusReason);
}

// Under the graph; beside it in a window much wider than tall (the room
// above the towers), where rows under it would leave the graph no height.
void GraphWindow::arrangeTexts()
{
    if (!layout_)
        return;
    const bool beside = width() > 3 * height() / 2;
    layout_->setDirection(beside ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
    texts_->setMinimumWidth(beside ? 28 * fontMetrics().averageCharWidth() : 0);
    texts_->setMaximumWidth(beside ? texts_->minimumWidth() : QWIDGETSIZE_MAX);
}

void GraphWindow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    arrangeTexts();
}

QSize GraphWindow::sizeHint() const
{
    return kPreferredSize.expandedTo(layout_ ? layout_->totalMinimumSize() : QSize());
}

QWidget *GraphWindow::firstFocus() const
{
    return view_;
}

void GraphWindow::showEvent(QShowEvent *event)
{
    catchUp();
    QWidget::showEvent(event);
}

void GraphWindow::follow()
{
    if (!isVisible() || catchingUp_)
        return;
    catchingUp_ = true;
    QMetaObject::invokeMethod(this, &GraphWindow::catchUp, Qt::QueuedConnection);
}

void GraphWindow::catchUp()
{
    catchingUp_ = false;
    if (!isVisible() || !view_)
        return;
    const hanoi::DISQUE n = board_.N;
    bool described = true;
    const bool sameGraph = graph_ && graph_->discs() == n;
    if (!sameGraph) {
        graph_ = std::make_unique<hanoi::StateGraph>(n);
        view_->setGraph(graph_.get());
        LabelGraphe->setText(graphSizeText(n));
        described = false;
    }
    GraphMarks marks;
    marks.current = hanoi::indexOf(board_);
    if (mode_.mode() == PlayMode::Mode::Manual) {
        marks.manual = true;
        // The path of the game on the board (it ends where the board stands).
        const std::vector<std::uint32_t> &played = manualPath_.positions();
        if (!played.empty() && played.back() == marks.current) {
            marks.trail = &played;
            marks.trailLength = played.size();
            marks.game = manualPath_.game();
        }
        // Most moves only shorten or lengthen the path shown by a position.
        marks.ahead = sameGraph ? hanoi::hintPathAfter(n, marks.current, view_->marks().ahead)
                                : hanoi::hintPath(n, marks.current);
    } else if (mode_.mode() == PlayMode::Mode::Automatic && replay_.pupilFilm()) {
        // A pupil's film: the path their program took, drawn as a game by
        // hand is, as far as the replay stands.
        if (filmRecording_ != replay_.recordings() || filmPath_.empty()) {
            filmRecording_ = replay_.recordings();
            hanoi::Board b;
            b.N = n;
            b.EMPILE();
            filmPath_.assign(1, hanoi::indexOf(b));
            for (std::uint32_t k = 1; k <= replay_.moveCount(); ++k) {
                b.FIGDEPLACE(replay_.film().FILM[k].T1, replay_.film().FILM[k].T2);
                filmPath_.push_back(hanoi::indexOf(b));
            }
        }
        marks.manual = true;
        marks.trail = &filmPath_;
        marks.trailLength = replay_.move() + 1;
        marks.game = 0x80000000u | filmRecording_;  // never a game by hand's number
    } else if (mode_.mode() == PlayMode::Mode::Automatic) {
        marks.automatic = true;
        marks.move = replay_.move();
    }
    // The neighbour read belongs to the position it was read from.
    if (marks.current != chosenFrom_ || n != chosenDiscs_) {
        chosen_ = -1;
        view_->setChosen(std::nullopt);
    }
    const std::uint32_t distance = graph_->distances()[marks.current];
    view_->setMarks(std::move(marks));
    LabelPosition->setText(distanceText(distance));
    view_->setAccessibleDescription("Position actuelle" + colon() + ' ' + ::positionText(board_, distance));
    if (legendFor_ != mode_.mode() || legendForPupil_ != replay_.pupilFilm() || LabelLegende->text().isEmpty()) {
        showLegend();
        described = false;
    }
    // The window, to a screen reader: what it draws and what the colours
    // mean; its graph says where the game stands.
    if (!described)
        setAccessibleDescription(LabelGraphe->text() + ' ' + LabelLegende->accessibleName());
}

// What the colours mean, in this mode; said in words to a screen reader.
void GraphWindow::showLegend()
{
    legendFor_ = mode_.mode();
    legendForPupil_ = replay_.pupilFilm();
    QString shown = swatch(GraphView::kCurrentColour, "\u25cf") + " position actuelle";
    QString said = "Point rouge" + colon() + " la position actuelle";
    const auto add = [&](const QColor &colour, const char *colourName, const char *what) {
        shown += "<br>" + swatch(colour, "\u2501\u2501") + ' ' + what;
        said += semicolon() + ' ' + colourName + colon() + ' ' + what;
    };
    if (mode_.mode() == PlayMode::Mode::Manual) {
        add(GraphView::kTrailColour, "trait violet", "vos mouvements");
        add(GraphView::kAheadColour, "trait vert", "le plus court chemin jusqu'au but");
    } else if (mode_.mode() == PlayMode::Mode::Automatic && replay_.pupilFilm()) {
        add(GraphView::kTrailColour, "trait violet", "les mouvements de votre programme");
    } else if (mode_.mode() == PlayMode::Mode::Automatic) {
        add(GraphView::kSolutionColour, "trait orange", "la solution r\u00e9cursive");
        add(GraphView::kMoveColour, "trait rouge", "le mouvement en cours");
    }
    LabelLegende->setText(shown);
    LabelLegende->setAccessibleName(said + '.');
}

bool GraphWindow::keyPressed(const QKeyEvent &key)
{
    if (!view_)
        return false;
    const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
    // Alt and an arrow: a quarter of the view further that way, as a drag
    // (the plain arrows are the replay's).
    if (modifiers == Qt::AltModifier) {
        const int across = view_->width() / 4, down = view_->height() / 4;
        PanDirection direction;
        QPoint by;
        switch (key.key()) {
        case Qt::Key_Left:
            direction = PanDirection::Left, by = {across, 0};
            break;
        case Qt::Key_Right:
            direction = PanDirection::Right, by = {-across, 0};
            break;
        case Qt::Key_Up:
            direction = PanDirection::Up, by = {0, down};
            break;
        case Qt::Key_Down:
            direction = PanDirection::Down, by = {0, -down};
            break;
        default:
            return false;
        }
        const hanoi::ViewPoint before = view_->viewport().toView({0.5, 0.5});
        view_->panBy(by.x(), by.y());
        const hanoi::ViewPoint after = view_->viewport().toView({0.5, 0.5});
        emit said(panText(direction, before.x != after.x || before.y != after.y, view_->viewport().zoom() > 1));
        return true;
    }
    if (modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    if (view_->hasFocus() && modifiers == Qt::NoModifier) {
        switch (key.key()) {
        case Qt::Key_Down:
            readNeighbour(1);
            return true;
        case Qt::Key_Up:
            readNeighbour(-1);
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            playNeighbour();
            return true;
        default:
            break;
        }
    }
    const auto zoomed = [this] {
        const hanoi::GraphViewport &v = view_->viewport();
        emit said(zoomText(v.zoom(), v.zoom() >= v.maxZoom()));
    };
    switch (key.key()) {
    case Qt::Key_0:
    case Qt::Key_Agrave:  // the key of 0, without Shift on a French keyboard
        view_->fit();
        zoomed();
        return true;
    case Qt::Key_Plus:
    case Qt::Key_Equal:  // the key of +, without Shift
        view_->zoomBy(hanoi::ZOOM_STEP);
        zoomed();
        return true;
    case Qt::Key_Minus:
        view_->zoomBy(1 / hanoi::ZOOM_STEP);
        zoomed();
        return true;
    default:
        return false;
    }
}

// The next or the previous neighbour of where the board stands, round and
// round; a new position starts again from its first (↓) or last (↑).
void GraphWindow::readNeighbour(int step)
{
    const hanoi::DISQUE n = board_.N;
    if (board_.HAUTEUR[1] + board_.HAUTEUR[2] + board_.HAUTEUR[3] != n)
        return;  // discs still being put down
    const std::uint32_t here = hanoi::indexOf(board_);
    if (here != chosenFrom_ || n != chosenDiscs_)
        chosen_ = -1;
    const std::vector<hanoi::NeighbourMove> next = hanoi::neighbourMoves(n, here);
    const int count = int(next.size());
    chosen_ = chosen_ < 0 ? (step > 0 ? 0 : count - 1) : (chosen_ + step + count) % count;
    chosenFrom_ = here;
    chosenDiscs_ = n;
    view_->setChosen(next[std::size_t(chosen_)].index);
    emit said(neighbourText(chosen_ + 1, count, n, next[std::size_t(chosen_)]));
}

// By hand, the move to the neighbour read last; else why not.
void GraphWindow::playNeighbour()
{
    if (mode_.mode() != PlayMode::Mode::Manual) {
        emit said(mode_.mode() == PlayMode::Mode::Automatic ? noAutomaticMoveText() : noGameMoveText());
        return;
    }
    const hanoi::DISQUE n = board_.N;
    const bool whole = board_.HAUTEUR[1] + board_.HAUTEUR[2] + board_.HAUTEUR[3] == n;
    if (!whole || chosen_ < 0 || hanoi::indexOf(board_) != chosenFrom_ || n != chosenDiscs_) {
        emit said(noNeighbourText());
        return;
    }
    const hanoi::MVT move = hanoi::neighbourMoves(n, chosenFrom_)[std::size_t(chosen_)].move;
    emit moveChosen(move.T1, move.T2);
}

QString GraphWindow::positionText() const
{
    return ::positionText(board_, hanoi::shortestSolution(board_.N, hanoi::positionOf(board_)).remaining);
}
