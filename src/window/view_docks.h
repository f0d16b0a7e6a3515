// The views docked on the right of the main window (the execution view, the
// graph of positions, the pupil's program), one above the other, or as tabs
// where the screen is too short for them all. Opening one makes room for it where the screen has
// some, so that the board keeps its size; closing the last gives that room
// back. A view the pupil floats opens where it covers none of the board, and
// never off the screen. F6 goes round the page and the open views; the
// views' text has a size of its own.
#pragma once

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QSize>

#include <functional>
#include <vector>

// Where the views' text size is kept among the pupil's choices.
inline constexpr const char *kViewsTextKey = "vues/texte";

class DockedView;
class QDockWidget;
class QMainWindow;
class QWidget;

class ViewDocks : public QObject {
    Q_OBJECT

public:
    // What a floating view must not cover, on the screen.
    using Areas = std::function<std::vector<QRect>()>;
    // Where the focus goes on the page when nothing there had it yet.
    using PageFocus = std::function<QWidget *()>;

    ViewDocks(QMainWindow *window, Areas keepClear, PageFocus pageFocus);

    // Docks the view on the right, closed; the dock is titled as the view.
    QDockWidget *add(DockedView *view, const char *dockName);
    // Shows the view, its tab in front, and puts the focus in it.
    void open(DockedView *view);
    bool isOpen(const DockedView *view) const;

    // F6 (forward) and Shift+F6: the focus to the next of the page and the
    // open views. Gives the view the focus went to; nullptr for the page.
    DockedView *focusNext(bool forward);
    // The focus back on the page, where it was last.
    void focusPage();

    // The views' text: 100 % is the window's font; steps of the table below.
    int textPercent() const;
    int textStep() const { return textStep_; }
    // Clamped to the steps there are, and to what the screen holds of the
    // open views; says whether it changed.
    bool setTextStep(int step);
    static constexpr int kSmallestStep = -2, kLargestStep = 6;

    // The window's geometry and the views' places, with the views closed:
    // they open again when asked for.
    QByteArray saveGeometry();
    QByteArray saveState() const;
    // A broken or foreign value changes nothing, or lays out the defaults.
    void restore(const QByteArray &geometry, const QByteArray &state);

    // What the window grew by for its docked views.
    QSize grown() const;

private:
    bool eventFilter(QObject *watched, QEvent *event) override;
    struct Docked {
        QDockWidget *dock;
        DockedView *view;
        bool open = false;
        bool placed = false;  // opened floating once in this run
        QPointer<QWidget> lastFocus;  // where the focus was in it last
    };
    Docked *find(const QObject *dockOrView);
    const Docked *find(const QObject *dockOrView) const;
    void focusView(Docked &d);
    // Room for the docked views, or back to the size without them.
    void fitRoom();
    void leaveTheBoardItsLeastWidth();
    void giveRoomBack();
    // Tabs where the screen cannot hold both views one above the other.
    void arrange(QDockWidget *opening);
    // A floating view off the screen, or over the board when asked,
    // goes where it covers nothing.
    void placeFloating(QDockWidget *dock, bool clearOfBoard);
    void applyTextSize();
    void fitTextToScreen();

    QMainWindow *window_;
    Areas keepClear_;
    PageFocus pageFocus_;
    std::vector<Docked> docks_;
    QRect before_;  // the window's place and size before they opened
    bool fitting_ = false;
    int textStep_ = 0;
    QPointer<QWidget> lastOnPage_;  // the focus's last place on the page
};
