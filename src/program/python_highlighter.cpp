/*
 * Colours Python one line at a time. The constructor fills a table of patterns and formats;
 * highlightBlock() applies them in order, a later rule over an earlier one, then scans the line
 * for strings and comments, whose colour covers the keywords and numbers inside them. Lines share
 * just the block state, which tells the next one that it starts inside a triple-quoted string;
 * when it changes, Qt recolours the next line too.
 */
#include "program/python_highlighter.h"

#include <QColor>
#include <QFont>
#include <QStringList>

#include <algorithm>

namespace {

// A block's state: inside a triple-quoted string opened on an earlier line.
enum BlockState { Plain = 0, InTripleSingle = 1, InTripleDouble = 2 };

QTextCharFormat charFormat(const QColor &colour, bool bold = false, bool italic = false)
{
    QTextCharFormat f;
    f.setForeground(colour);
    if (bold)
        f.setFontWeight(QFont::Bold);
    f.setFontItalic(italic);
    return f;
}

QRegularExpression words(const QStringList &list)
{
    // The \b at both ends keeps "in" from matching inside "print". The words aren't escaped, so
    // they must hold no regular expression signs.
    return QRegularExpression("\\b(" + list.join('|') + ")\\b");
}

}  // namespace

PythonHighlighter::PythonHighlighter(QTextDocument *document) : QSyntaxHighlighter(document)
{
    // Colours that stay readable on a light background (the editor's base).
    const QStringList keywords{"and", "as", "assert", "break", "class", "continue", "def", "del",
                               "elif", "else", "except", "finally", "for", "from", "global", "if",
                               "import", "in", "is", "lambda", "nonlocal", "not", "or", "pass",
                               "raise", "return", "try", "while", "with", "yield", "False", "None",
                               "True"};
    const QStringList builtins{"print", "range", "len", "int", "str", "list", "dict", "set", "tuple",
                               "abs", "min", "max", "sum", "input", "enumerate", "isinstance"};
    rules_.push_back({words(keywords), charFormat(QColor(0x00, 0x00, 0xa0), true)});
    rules_.push_back({words(builtins), charFormat(QColor(0x80, 0x00, 0x80))});
    rules_.push_back({words({"deplace", "N"}), charFormat(QColor(0xa0, 0x40, 0x00), true)});
    // Takes "12.5" whole, but not the 1 of "x1", where no word starts.
    rules_.push_back({QRegularExpression("\\b[0-9]+(\\.[0-9]*)?\\b"), charFormat(QColor(0x00, 0x70, 0x70))});
    // Group 1 limits the colour to the name, so "def" keeps its keyword colour.
    rules_.push_back({QRegularExpression("\\bdef\\s+([A-Za-z_][A-Za-z_0-9]*)"), charFormat(QColor(0x00, 0x50, 0xa0), true), 1});
    string_ = charFormat(QColor(0x00, 0x70, 0x00));
    comment_ = charFormat(QColor(0x60, 0x60, 0x60), false, true);
}

void PythonHighlighter::highlightBlock(const QString &text)
{
    for (const Rule &rule : rules_) {
        auto it = rule.pattern.globalMatch(text);
        while (it.hasNext()) {
            const QRegularExpressionMatch m = it.next();
            setFormat(int(m.capturedStart(rule.group)), int(m.capturedLength(rule.group)), rule.format);
        }
    }

    // Strings and comments, scanned left to right so that a "#" in a string
    // or a quote in a comment is read as Python reads it.
    int i = 0;
    // The first line has -1 as its previous state, which counts as Plain.
    int state = previousBlockState() > 0 ? previousBlockState() : Plain;
    const int length = int(text.size());
    // An open string keeps the loop going at the end of the text, so that an empty line within it
    // still passes the state on.
    while (i < length || state != Plain) {
        if (state != Plain) {
            const QString close = state == InTripleSingle ? "'''" : "\"\"\"";
            const int end = int(text.indexOf(close, i));
            if (end < 0) {
                setFormat(i, length - i, string_);
                setCurrentBlockState(state);
                return;
            }
            setFormat(i, end + 3 - i, string_);
            i = end + 3;
            state = Plain;
            continue;
        }
        const QChar c = text[i];
        if (c == '#') {
            setFormat(i, length - i, comment_);
            break;
        }
        if (c == '\'' || c == '"') {
            // Tested before the single quote, or ''' would be read as an empty string and a new
            // opening.
            if (text.mid(i, 3) == QString(3, c)) {
                state = c == '\'' ? InTripleSingle : InTripleDouble;
                setFormat(i, 3, string_);
                i += 3;
                continue;
            }
            int j = i + 1;
            while (j < length && text[j] != c) {
                // A backslash takes the next character with it, so 'l\'eau' is one string. As the
                // line's last character it sends j past the end, hence the min below.
                if (text[j] == '\\')
                    ++j;
                ++j;
            }
            const int end = std::min(j + 1, length);
            setFormat(i, end - i, string_);
            i = end;
            continue;
        }
        ++i;
    }
    // A block keeps its state between passes: without this, a line whose triple quote was deleted
    // would still open a string for the next.
    setCurrentBlockState(Plain);
}
