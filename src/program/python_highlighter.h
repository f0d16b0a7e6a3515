// Python's colours in the pupil's editor: keywords, built-in names, the
// program's own two names, numbers, strings and comments.
#pragma once

#include <QRegularExpression>
#include <QSyntaxHighlighter>
#include <QTextCharFormat>

#include <vector>

class QTextDocument;

class PythonHighlighter : public QSyntaxHighlighter {
public:
    explicit PythonHighlighter(QTextDocument *document);

protected:
    void highlightBlock(const QString &text) override;

private:
    struct Rule {
        QRegularExpression pattern;
        QTextCharFormat format;
        int group = 0;  // the part of the match coloured
    };
    std::vector<Rule> rules_;
    QTextCharFormat string_;
    QTextCharFormat comment_;
};
