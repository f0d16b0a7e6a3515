/*
 * Builds the French sentences that the program view shows and says, afresh at each call and with
 * no shared state. File names pass through quoted(), and the colon before a reason or a line of
 * code comes from colon(), which brings its own space before it. Accented literals go through
 * fromUtf8, the source being UTF-8.
 */
#include "program/program_texts.h"

#include "typography/french_typography.h"

namespace {

// « name », with its no-break spaces inside.
QString quoted(const QString &name)
{
    // The no-break spaces keep a line wrap from parting a mark from the name.
    return QString(QChar(0x00AB)) + kNoBreakSpace + name + kNoBreakSpace + QChar(0x00BB);
}

}  // namespace

QString firstProgramText()
{
    // Plain spaces in the pupil's comments: it is their Python file.
    return QString::fromUtf8(
        "# Mon programme : déplacer les N disques de la Tour 1 vers la Tour 3.\n"
        "#\n"
        "# deplace(source, but) déplace le disque du haut de la tour source\n"
        "# vers la tour but (les tours sont numérotées 1, 2 et 3).\n"
        "# N est le nombre de disques choisi dans Pilorine.\n"
        "\n"
        "def hanoi(n, source, transit, but):\n"
        "    # Déplacer n disques de la tour source vers la tour but,\n"
        "    # en se servant de la tour transit.\n"
        "    pass\n"
        "\n"
        "\n"
        "hanoi(N, 1, 2, 3)\n");
}

QString pythonMissingCaption()
{
    return QString::fromUtf8("Python 3 est nécessaire…");
}

QString pythonMissingText()
{
    return QString::fromUtf8("Python 3 est nécessaire pour exécuter le programme, et il n'a pas été trouvé sur "
                             "cet ordinateur (paquet python3). Le reste de Pilorine fonctionne sans lui.");
}

QString runningText()
{
    return QString::fromUtf8("Exécution…");
}

QString fileUnreadableText(const QString &name, const QString &reason)
{
    // One arg() call with three values fills the places in a single pass: a file named "a%2.py"
    // keeps its "%2", which chained calls would fill in.
    return QString::fromUtf8("Le fichier %1 ne peut pas être lu%2 %3. Votre programme n'a pas changé.")
        .arg(quoted(name), colon(), reason);
}

QString fileNotUtf8Text(const QString &name)
{
    return QString::fromUtf8("Le fichier %1 n'est pas un texte en UTF-8, il n'a pas été ouvert. "
                             "Votre programme n'a pas changé.")
        .arg(quoted(name));
}

QString fileTooLargeText(const QString &name)
{
    return QString::fromUtf8("Le fichier %1 est trop grand pour un programme (plus de 1 Mio), il n'a pas été "
                             "ouvert. Votre programme n'a pas changé.")
        .arg(quoted(name));
}

QString fileOpenedText(const QString &name)
{
    return QString::fromUtf8("Programme ouvert depuis %1.").arg(quoted(name));
}

QString fileSavedText(const QString &name)
{
    return QString::fromUtf8("Programme enregistré dans %1.").arg(quoted(name));
}

QString fileNotSavedText(const QString &name, const QString &reason)
{
    return QString::fromUtf8("Le programme n'a pas pu être enregistré dans %1%2 %3.")
        .arg(quoted(name), colon(), reason);
}

QString faultLineText(int line, const QString &code)
{
    // The number is filled in before the code is appended, so a "%1" in the pupil's line stays as
    // typed.
    return QString("Ligne %1").arg(line) + colon() + ' ' + code.trimmed();
}

QString noFaultLineText()
{
    // The " :" of the literal, its plain space included, gives way to colon().
    return QString::fromUtf8("Aucune ligne en faute : F8 y mène après une exécution qui a échoué.").replace(
        " :", colon());
}
