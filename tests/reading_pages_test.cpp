// The rules, the lesson and the about text, and the illustration.

#include "execution/execution_texts.h"
#include "lesson/reading_pages.h"
#include "platform/french.h"
#include "window_driver.h"

#include <QImageReader>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTabBar>
#include <QRegularExpression>
#include <QTextBlock>

// Drives the real window through a WindowDriver and compares what its reading pages show with the
// expected French wording, layout, scrolling and menus. One window, built in initTestCase and
// dropped in cleanupTestCase, is shared by the tests, so each test that depends on the current
// page selects it itself. The listing tests work on the lesson's source text instead, cutting the
// procedure out of it with procedureListing. Functions ending in _data supply the rows on which Qt
// Test runs the function of the same name.
class ReadingPagesTest : public QObject {
    Q_OBJECT

    std::unique_ptr<WindowDriver> w;

    QPlainTextEdit *memo(const char *name) { return w->find<QPlainTextEdit>(name); }

    // Opens a page by its tab, as a pupil does, and returns its text box.
    static QPlainTextEdit *opened(WindowDriver &driver, const char *memoName)
    {
        // The text box is a direct child of its page, so its parent is what the notebook knows and
        // indexOf can find. The click lands in the middle of the tab, so the page changes through
        // the tab bar's own mouse handling.
        auto *m = driver.find<QPlainTextEdit>(memoName);
        QTabBar *tabs = driver.notebook()->tabBar();
        const int index = driver.notebook()->indexOf(m->parentWidget());
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(index).center());
        // QVERIFY leaves by a plain return, which a function returning a pointer cannot use.
        // qFatal stops the whole run instead of handing back a box whose page is not shown.
        if (driver.notebook()->currentIndex() != index)
            qFatal("the page did not open");
        return m;
    }

    // Takes one entry per text block, so a paragraph wrapped over several rows still counts as one
    // line. A document without text has one empty block and gives one empty line, not an empty
    // list.
    static QStringList linesOf(const QPlainTextEdit *m)
    {
        QStringList lines;
        for (QTextBlock b = m->document()->begin(); b.isValid(); b = b.next())
            lines << b.text();
        return lines;
    }

private slots:
    void initTestCase()
    {
        // The translation is installed before the window is built, so that texts looked up during
        // construction can already be French. The result is kept because contextMenuIsFrench skips
        // itself without it.
        translated = installQtFrenchTranslation(*qApp);
        w = std::make_unique<WindowDriver>();
    }
    void cleanupTestCase() { w.reset(); }

    void rulesTextIsExact()
    {
        QPlainTextEdit *m = memo("MemoRegles");
        QCOMPARE(m->parentWidget()->objectName(), QString("PageRegles"));
        QCOMPARE(m->geometry(), QRect(196, 2, 872, 208));
        // Five lines are expected: the first two literals have no comma between them and join into
        // one. Comparing the whole list also catches an extra or missing line.
        QCOMPARE(linesOf(m),
                 QStringList({
                     "Une tour, formée de n disques, doit être déplacée de l'emplacement 1 à "
                     "l'emplacement 3, en respectant les règles suivantes:",
                     " - seuls 3 emplacements sont possibles pour élever les tours;",
                     " - on ne peut déplacer qu'un seul disque à la fois;",
                     " - d'une tour, on ne peut prendre que le disque du haut;",
                     " - un disque ne peut pas être posé sur un disque plus petit.",
                 }));
    }

    // The lesson and the about text are laid out when their page is first
    // opened, not at start; opening shows every line.
    void pagesGetTheirTextWhenFirstOpened()
    {
        // This test needs a window of its own: in the shared one, a page opened by another test
        // would already have its text.
        WindowDriver fresh;
        const struct {
            const char *memo;
            int lines;
        } pages[] = {{"MemoRecursivite", 54}, {"MemoAPropos", 10}};
        for (const auto &p : pages) {
            // The box can be found while its page is still hidden, so its emptiness is checked
            // before the click that opens the page.
            QVERIFY(fresh.find<QPlainTextEdit>(p.memo)->document()->isEmpty());
            QPlainTextEdit *m = opened(fresh, p.memo);
            QCOMPARE(linesOf(m).size(), p.lines);
            QVERIFY(m->isVisible());
        }
        // Back and forth does not add the text twice.
        opened(fresh, "MemoRegles");
        QCOMPARE(linesOf(opened(fresh, "MemoRecursivite")).size(), 54);
    }

    void lessonFollowsItsOutline()
    {
        QPlainTextEdit *m = opened(*w, "MemoRecursivite");
        QCOMPARE(m->geometry(), QRect(4, 8, 1070, 208));
        const QStringList lines = linesOf(m);
        QCOMPARE(lines.size(), 54);
        // Numbers the lines from 1, so line(1) is lines[0] and line(54) the last. The size check
        // just above keeps each number used below within the list.
        const auto line = [&](int n) { return lines[n - 1]; };

        QCOMPARE(line(1), QString("Induction et récursivité - Motivation"));
        for (int blank : {2, 5, 11, 18, 22, 29, 35, 53})
            QVERIFY2(line(blank).isEmpty(), qPrintable(QString("line %1 is blank").arg(blank)));
        // This line holds a single space, so isEmpty would be false for it and it stays out of the
        // blank lines checked above.
        QCOMPARE(line(41), QString(" "));
        QCOMPARE(line(6), QString("1.\tQuestion introductive"));
        QCOMPARE(line(12), QString("2.\tRésolution par récursivité"));
        QVERIFY(line(36).startsWith("3.\t"));
        const struct {
            int line;
            const char *start;
        } headings[] = {
            {7, "Activités :"},
            {9, "Questions :"},
            {14, "Ancrage à n = 1"},
            {19, "Hypothèse d’induction"},
            {23, "Pas d’induction : passage de n disques à (n+1) disques"},
            {30, "Exercice"},
        };
        for (const auto &h : headings)
            QVERIFY2(line(h.line).startsWith(h.start), qPrintable(line(h.line)));
        QVERIFY(line(34).contains("Etc."));
        for (int bullet : {17, 25, 26, 27})
            QVERIFY2(line(bullet).contains("•\t"), qPrintable(line(bullet)));
        QVERIFY(line(40).contains("«\u00A0deplace\u00A0»"));

        // The listing states the solver's recursion, argument order included.
        const QString listing = lines.mid(41, 11).join('\n');
        QVERIFY(line(42).contains("hanoi(n"));
        QVERIFY(line(44).contains("n = 1"));
        // Each search starts at the previous match, so the three calls must come in this order:
        // the first n-1 discs go to the transit tower, the last disc moves, then the n-1 discs
        // follow. A text that is not found gives -1 and fails the final check.
        const int firstHalf = listing.indexOf("hanoi(n-1, source, but, transit)");
        const int middle = listing.indexOf("deplace(source, but)", firstHalf);
        const int secondHalf = listing.indexOf("hanoi(n-1, transit, source, but)", middle);
        QVERIFY(firstHalf > 0 && middle > firstHalf && secondHalf > middle);
        // After the listing, the proof seen in the graph of positions.
        QVERIFY(line(54).contains("Graphe des positions"));
    }

    // The execution window shows the lesson's listing wherever it stands in
    // the lesson, so that a line added to the lesson leaves it whole.
    void listingIsFoundByItsContent_data()
    {
        QTest::addColumn<QString>("edit");
        QTest::newRow("as written") << "";
        QTest::newRow("a line at the top") << "top";
        QTest::newRow("a line just before the listing") << "before";
        // An end line above the heading must not be taken for the end of the listing, nor make it
        // start too early.
        QTest::newRow("an end line before the listing") << "end before";
        QTest::newRow("a line after the listing") << "after";
    }

    void listingIsFoundByItsContent()
    {
        QFETCH(QString, edit);
        const QString lesson = readText(kRecursivite.text);
        // The listing cut from the unedited lesson is the reference. Its size, first line and last
        // line are checked first, so that the final comparison cannot succeed on two empty lists.
        const QStringList asWritten = procedureListing(lesson);
        QCOMPARE(asWritten.size(), 11);
        QVERIFY(asWritten.first().startsWith(QString::fromUtf8("proc\u00e9dure hanoi(n")));
        QCOMPARE(asWritten.last(), QString("fin ;"));
        QVERIFY(asWritten.join('\n').contains("hanoi(n-1, transit, source, but)"));

        QStringList lines = lesson.split('\n');
        // The edits are placed relative to the heading. If it stands at index 41, "before" inserts
        // at 41 and pushes it to 42, while "after" inserts at 41 + 11 = 52, just past the last
        // line. That second "fin ;" must not lengthen the result.
        const qsizetype start = lines.indexOf(asWritten.first());
        if (edit == "top")
            lines.prepend("Une ligne ajout\u00e9e par le professeur.");
        else if (edit == "before")
            lines.insert(start, "Voici la proc\u00e9dure :");
        else if (edit == "end before")
            lines.insert(start, "fin ;");
        else if (edit == "after")
            lines.insert(start + asWritten.size(), "fin ;");
        QCOMPARE(procedureListing(lines.join('\n')), asWritten);
    }

    // A lesson without a whole listing gives none, and the instructions are
    // then said without their line.
    void lessonWithoutListing()
    {
        const QStringList lesson = readText(kRecursivite.text).split('\n');
        const qsizetype start = lesson.indexOf(procedureListing(lesson.join('\n')).first());
        // Keeps ten of the eleven listing lines, so the heading is there but the closing "fin ;"
        // is not. The next text does the reverse: it loses only the heading and keeps the end.
        QStringList withoutEnd = lesson.mid(0, start + 10);
        QStringList withoutStart = lesson;
        withoutStart.removeAt(start);
        for (const QString &text : {QString(), lesson.mid(0, start).join('\n'), withoutEnd.join('\n'),
                                    withoutStart.join('\n')})
            QVERIFY(procedureListing(text).isEmpty());

        const QStringList none = listingLines(Listing::PseudoCode, {});
        QVERIFY(none.isEmpty());
        hanoi::ExecutionTrace trace;
        trace.record(3);
        // Positions in the trace are numbered from 1 and count() is the last one, hence the
        // inclusive bound. Each instruction must still be put into words, just without the "Ligne"
        // opening.
        for (std::uint32_t p = 1; p <= trace.count(); ++p) {
            const QString said = spokenInstruction(trace, p, Listing::PseudoCode, none);
            QVERIFY2(!said.isEmpty() && !said.startsWith("Ligne"), qPrintable(said));
        }
        // With the listing, the same steps name their line.
        const QStringList listing = listingLines(Listing::PseudoCode, procedureListing(lesson.join('\n')));
        QVERIFY(spokenInstruction(trace, 1, Listing::PseudoCode, listing).startsWith("Ligne 1, proc\u00e9dure hanoi"));
    }

    void aboutTextHasItsTenLines()
    {
        QPlainTextEdit *m = opened(*w, "MemoAPropos");
        QCOMPARE(m->geometry(), QRect(172, 2, 904, 214));
        const QStringList lines = linesOf(m);
        QCOMPARE(lines.size(), 10);
        QVERIFY(lines[0].startsWith("A propos de l'application"));
#ifdef Q_OS_WIN
        // The program file's name carries the .exe suffix on Windows only, so the expected text
        // depends on the platform.
        QVERIFY(lines[0].contains("Pilorine (pilorine.exe)"));
#else
        QVERIFY(lines[0].contains("Pilorine (pilorine)"));
#endif
        QVERIFY(lines[1].isEmpty());
        QCOMPARE(lines[2], QString("Logiciel gratuit (freeware)"));
        QVERIFY(lines[3].startsWith("Mise à jour disponible sur https://"));
        QVERIFY(lines[4].contains("MIT"));
        QVERIFY(!lines[5].isEmpty());
        QVERIFY(lines[6].isEmpty());
        // Only the openings are compared here, as what follows varies with the tools used for the
        // build. qVersion() gives the version of Qt loaded at run time, which the line must
        // contain.
        QVERIFY(lines[7].startsWith("Environnement de développement intégré:"));
        QVERIFY(lines[7].contains(qVersion()));
        QVERIFY(lines[8].startsWith("Compilateur:"));
        QVERIFY(lines[9].startsWith("Version "));
    }

    // French typography in the texts the program words itself: a no-break
    // space before : ; ? ! and inside « », so that a wrapped row never
    // starts with a lone mark. Lines whose wording is fixed are left out, and
    // so is the procedure's listing, which is code.
    void frenchSpacing_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QList<int>>("fixedLines");         // numbered from 1
        QTest::addColumn<QStringList>("fixedOpenings");  // checked after these

        QList<int> listing;
        for (int n = 42; n <= 52; ++n)
            listing << n;
        QTest::newRow("lesson") << linesOf(opened(*w, "MemoRecursivite"))
                                << (QList<int>{1, 23} + listing)
                                << QStringList{"Activités :", "Questions :"};
        QTest::newRow("about") << linesOf(opened(*w, "MemoAPropos")) << QList<int>{}
                               << QStringList{"Environnement de développement intégré:", "Compilateur:"};

        // One step forward in the automatic mode gives both replay labels a move to describe
        // before their texts are read.
        w->menu("MenuModeAutomatic");
        QTest::mouseClick(w->button("AvanceUnMvt"), Qt::LeftButton);
        QTest::newRow("replay labels")
            << QStringList{w->find<QLabel>("LabelMouvement")->text(), w->find<QLabel>("LabelAppels")->text()}
            << QList<int>{} << QStringList{};
    }
    void frenchSpacing()
    {
        QFETCH(QStringList, lines);
        QFETCH(QList<int>, fixedLines);
        QFETCH(QStringList, fixedOpenings);
        const QChar nbsp(0x00A0);
        const QRegularExpression address("https?://\\S+");
        for (int n = 1; n <= lines.size(); ++n) {
            if (fixedLines.contains(n))
                continue;
            QString text = lines[n - 1];
            // A fixed opening is cut off and the rest of its line is still checked, whereas a line
            // in fixedLines is skipped whole. Addresses go too, since the colon in "https:" has no
            // space before it.
            for (const QString &opening : fixedOpenings)
                if (text.startsWith(opening))
                    text.remove(0, opening.size());
            text.remove(address);
            for (int i = 0; i < text.size(); ++i) {
                const QChar c = text[i];
                const bool before = QStringLiteral(":;?!»").contains(c);
                const bool after = c == QChar(0x00AB);  // «
                // A closing mark needs a no-break space just before it, and « needs one just after
                // it. In "« deplace »", index 1 serves « at 0 and index 9 serves » at 10. A
                // closing mark at the very start or « at the very end has no such neighbour and
                // fails; other characters pass.
                const bool spaced = before ? i > 0 && text[i - 1] == nbsp
                                           : !after || (i + 1 < text.size() && text[i + 1] == nbsp);
                QVERIFY2(spaced, qPrintable(QString("line %1, column %2: %3").arg(n).arg(i + 1).arg(lines[n - 1])));
            }
        }
    }

    void textsCannotBeEditedButCanBeSelected()
    {
        for (const char *name : {"MemoRegles", "MemoRecursivite", "MemoAPropos"}) {
            QPlainTextEdit *m = memo(name);
            // The page is made current before its text is read, because a page may get its text
            // only when first opened, and a box on a hidden page cannot take the focus.
            w->notebook()->setCurrentWidget(m->parentWidget());
            const QString before = m->toPlainText();
            QVERIFY(m->isReadOnly());
            m->setFocus();
            QTest::keyClicks(m, "xyz");
            QTest::keyClick(m, Qt::Key_Backspace);
            QTest::keyClick(m, Qt::Key_Delete);
            QTest::keyClick(m, Qt::Key_Return);
            QTest::keyClick(m, Qt::Key_V, Qt::ControlModifier);
            QCOMPARE(m->toPlainText(), before);

            QTest::keyClick(m, Qt::Key_A, Qt::ControlModifier);
            // Only the sizes are compared: selectedText() puts a paragraph separator where
            // toPlainText() has a newline, so the strings differ while their lengths agree.
            QCOMPARE(m->textCursor().selectedText().size(), before.size());
            QCOMPARE(m->lineWrapMode(), QPlainTextEdit::WidgetWidth);
        }
    }

    void onlyTheLessonScrolls()
    {
        w->notebook()->setCurrentWidget(w->find("PageRecursivite"));
        QPlainTextEdit *lesson = memo("MemoRecursivite");
        QVERIFY(lesson->verticalScrollBar()->isVisible());
        lesson->verticalScrollBar()->setValue(lesson->verticalScrollBar()->maximum());
        QCOMPARE(lesson->cursorForPosition(QPoint(5, lesson->viewport()->height() - 5)).blockNumber(),
                 53);
        for (const char *name : {"MemoRegles", "MemoAPropos"}) {
            // A scroll bar on a hidden page is never visible, so without this switch the check
            // would pass whatever the length of the text.
            w->notebook()->setCurrentWidget(memo(name)->parentWidget());
            QVERIFY2(!memo(name)->verticalScrollBar()->isVisible(), name);
        }
    }

    void illustrationIsACarriedJpeg()
    {
        QImageReader reader(":/images/hanoi.jpg");
        QCOMPARE(reader.format(), QByteArray("jpeg"));
        QCOMPARE(reader.size(), QSize(139, 61));

        auto *image = w->find<QLabel>("Image1");
        QCOMPARE(image->parentWidget()->objectName(), QString("PageRegles"));
        QCOMPARE(image->geometry(), QRect(20, 34, 139, 61));
        QCOMPARE(image->pixmap().size(), QSize(139, 61));
        // Wooden tones, not an empty grey box.
        const QImage shown = image->pixmap().toImage();
        // The three channels of a grey pixel are equal, so requiring red to exceed blue by more
        // than 40 rules out a grey placeholder at this point.
        const QColor disc = shown.pixelColor(27, 40);
        QVERIFY2(disc.red() > disc.blue() + 40, qPrintable(disc.name()));
    }

    void contextMenuIsFrench()
    {
        if (!translated)
            QSKIP("Qt's French translation (qtbase_fr) is not installed");
        const QStringList english = {"Undo", "Redo", "Cut", "Copy", "Paste", "Delete",
                                     "Select All", "Copy Link Location"};
        for (const char *name : {"MemoRegles", "MemoRecursivite", "MemoAPropos"}) {
            // createStandardContextMenu() hands the menu over to the caller, so the unique_ptr
            // deletes it at the end of each turn. Captions are stripped of the mnemonic "&" and of
            // the shortcut after the tab: "&Copy\tCtrl+C" becomes "Copy", which can then be
            // matched exactly.
            std::unique_ptr<QMenu> menu(memo(name)->createStandardContextMenu());
            QStringList texts;
            for (QAction *a : menu->actions())
                if (!a->isSeparator())
                    texts << a->text().remove('&').section('\t', 0, 0);
            QVERIFY(!texts.isEmpty());
            for (const QString &t : texts)
                QVERIFY2(!english.contains(t), qPrintable(t));
            QVERIFY2(texts.contains("Copier"), qPrintable(texts.join(", ")));
            QVERIFY2(texts.contains("Tout sélectionner"), qPrintable(texts.join(", ")));
        }
    }

private:
    bool translated = false;
};

QTEST_MAIN(ReadingPagesTest)
#include "reading_pages_test.moc"
