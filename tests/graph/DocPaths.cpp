/*
 * Reads the documents of a source tree and reports the names in them that match nothing on disk.
 * check scans the tree once into a Tree, then runs a Checker over each document. The Checker goes
 * through the backquoted names paragraph by paragraph, since the meaning of a short name depends
 * on those before it, and then through the paths in plain text. Both passes turn a name into a
 * path relative to the root with treePath, ask the Tree for it and collect the failures, which are
 * finally sorted by line.
 */
#include "DocPaths.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>

#include <algorithm>

namespace docpaths {

namespace {

// The top folders of the tree, and the folders of src that the documents name without "src/".
const QStringList TOP_FOLDERS = {QStringLiteral("src/"),       QStringLiteral("tests/"), QStringLiteral("bench/"),
                                 QStringLiteral("docs/"),      QStringLiteral("scripts/"),
                                 QStringLiteral("resources/"), QStringLiteral("tools/"), QStringLiteral("cmake/")};
const QStringList SRC_FOLDERS = {QStringLiteral("rip/"), QStringLiteral("cmn/"), QStringLiteral("platform/"),
                                 QStringLiteral("tovra/"), QStringLiteral("update/")};

bool startsWithAny(const QString& text, const QStringList& prefixes)
{
    return std::any_of(prefixes.cbegin(), prefixes.cend(), [&text](const QString& p) { return text.startsWith(p); });
}

// "src/platform/ZvkCmdPrn3" gives "src/platform"; a path without a slash gives a null string.
QString parentOf(const QString& path)
{
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    return slash < 0 ? QString() : path.left(slash);
}

// What the tree holds.
class Tree
{
public:
    explicit Tree(const QString& root) : i_sRoot(root)
    {
        for (const char* folder : {"src", "tests", "bench"}) {
            QDirIterator it(root + QLatin1Char('/') + QLatin1String(folder), QDir::Files, QDirIterator::Subdirectories);
            while (it.hasNext()) {
                it.next();
                // Both forms go into one set, so "JobControler.h" and "JobControler" are each
                // found by a single lookup. The folder is not kept: hasFile tells only that such a
                // file is somewhere in the scanned folders.
                i_names.insert(it.fileInfo().fileName());
                i_names.insert(it.fileInfo().completeBaseName());
            }
        }
    }

    // A file or folder relative to the root, a file without its extension, or a pattern with
    // "*" in its last part that matches an entry.
    bool exists(const QString& path) const
    {
        if (path.isEmpty())
            return false;
        const QFileInfo info(i_sRoot + QLatin1Char('/') + path);
        // A pattern must not be taken for a literal file name, so it goes on to the folder listing
        // below.
        if (!path.contains(QLatin1Char('*')) && info.exists())
            return true;
        const QDir folder(info.path());
        if (!folder.exists() || info.fileName().isEmpty())
            return false;
        // The second filter finds names written without extension: "JobControler" matches
        // JobControler.h through "JobControler.*". A "*" works only in the last part, as the
        // folder itself must exist literally.
        return !folder.entryList({info.fileName(), info.fileName() + QStringLiteral(".*")},
                                 QDir::AllEntries | QDir::NoDotAndDotDot)
                    .isEmpty();
    }

    // A file of that name, or of that name without its extension, in src, tests or bench.
    bool hasFile(const QString& name) const { return i_names.contains(name); }

private:
    QString i_sRoot;
    QSet<QString> i_names;
};

// A path of the tree as the documents write it, relative to the root; null for a text that is
// no path of the tree.
QString treePath(QString text, bool quoted)
{
    // Punctuation of the sentence can cling to a path; "docs/gone.md)." loses both characters at
    // its end.
    while (!text.isEmpty() && QStringLiteral(".,:;)").contains(text.back()))
        text.chop(1);
    if (text.contains(QLatin1Char('<')) || text.contains(QLatin1Char(' ')) || text.contains(QLatin1Char('=')))
        return QString();
    if (startsWithAny(text, TOP_FOLDERS))
        return text.endsWith(QLatin1Char('/')) ? text.chopped(1) : text;
    // Only backquoted names get this short form, as "cmn/" or "update/" in running text may be
    // ordinary words: `rip/job` becomes "src/rip/job".
    if (quoted && startsWithAny(text, SRC_FOLDERS))
        return QStringLiteral("src/") + (text.endsWith(QLatin1Char('/')) ? text.chopped(1) : text);
    return QString();
}

// The paragraphs of a document (list items count as paragraphs of their own): [start, end).
QList<std::pair<qsizetype, qsizetype>> paragraphs(const QString& text)
{
    // Breaks at a blank line, or at a line end followed by a list marker and a space. The marker
    // is only looked ahead at, so it stays in the paragraph it opens.
    static const QRegularExpression c_break(QStringLiteral(R"(\n[ \t]*\n|\n(?=[ \t]*(?:[-*]|\d+\.) ))"));
    QList<std::pair<qsizetype, qsizetype>> list;
    qsizetype start = 0;
    for (auto it = c_break.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        list.append({start, m.capturedStart()});
        start = m.capturedEnd();
    }
    list.append({start, text.size()});
    return list;
}

class Checker
{
public:
    Checker(const Tree& tree, const QString& document, const QString& text)
        : i_tree(tree), i_sDocument(document), i_sText(text)
    {
    }

    QList<Missing> run()
    {
        for (const auto& [start, end] : paragraphs(i_sText))
            _paragraph(start, end);
        _barePaths();
        // Backquoted names are collected before bare paths, so the list is not yet in line order.
        // The stable sort keeps findings of one line in the order they were collected.
        std::stable_sort(i_missing.begin(), i_missing.end(),
                  [](const Missing& a, const Missing& b) { return a.line < b.line; });
        return i_missing;
    }

private:
    // How a name continues the names before it.
    enum class Run { NONE, SIBLINGS, FILES };

    // Classifies each backquoted name, and the order of the branches matters: a full path comes
    // first, then a continuation, then a name listed after a path, then class and source files.
    // Any other name sets run to NONE, so the names listed after it are no longer tied to the
    // earlier path. lastPath survives this, and a later "/adjust" can still continue it.
    void _paragraph(qsizetype start, qsizetype end)
    {
        static const QRegularExpression c_span(QStringLiteral("`([^`\\n]+)`"));
        static const QRegularExpression c_joined(QStringLiteral(R"(^[\s,]*(?:(?:and|or)\s+)?$)"));
        static const QRegularExpression c_afterIn(QStringLiteral(R"(\bin\s+$)"));
        static const QRegularExpression c_name(QStringLiteral(R"(^[A-Za-z_][\w*]*(?:\.(?:h|cpp))?$)"));
        // Needs a capital first and a small letter later, so a name all in capitals is not taken
        // for a class.
        static const QRegularExpression c_classFile(QStringLiteral(R"(^[A-Z]\w*[a-z]\w*(?:\.(?:h|cpp))?$)"));
        static const QRegularExpression c_sourceFile(QStringLiteral(R"(^[\w.-]+\.(?:h|cpp)$)"));
        static const QRegularExpression c_continued(QStringLiteral(R"(^/[\w/.-]+$)"));

        const QString paragraph = i_sText.mid(start, end - start);
        QString lastPath;
        Run run = Run::NONE;
        qsizetype previousEnd = -1;
        for (auto it = c_span.globalMatch(paragraph); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            const QString name = m.captured(1);
            const QString before = paragraph.mid(std::max<qsizetype>(previousEnd, 0),
                                                 m.capturedStart() - std::max<qsizetype>(previousEnd, 0));
            // Joined means that only spaces, commas and at most one "and" or "or" stand between
            // this name and the previous one. In "`A`, `B` and `C`" both B and C are joined; a
            // semicolon or bracket ends the list.
            const bool joined = previousEnd >= 0 && c_joined.match(before).hasMatch();
            previousEnd = m.capturedEnd();
            const qsizetype at = start + m.capturedStart();

            const QString path = treePath(name, true);
            if (!path.isNull()) {
                if (!i_tree.exists(path))
                    _missing(at, name, QStringLiteral("no such file or folder"));
                lastPath = path;
                run = Run::SIBLINGS;
            } else if (!lastPath.isEmpty() && c_continued.match(name).hasMatch()) {
                // After "src/rip/editor/color", "/adjust" is tried as
                // "src/rip/editor/color/adjust" and then as "src/rip/editor/adjust". lastPath
                // stays as it was, so several continuations all refer to the same path.
                if (!i_tree.exists(lastPath + name) && !i_tree.exists(parentOf(lastPath) + name))
                    _missing(at, name, QStringLiteral("not below or beside ") + lastPath);
            } else if (run == Run::SIBLINGS && joined && c_name.match(name).hasMatch()) {
                if (!i_tree.exists(parentOf(lastPath) + QLatin1Char('/') + name))
                    _missing(at, name, QStringLiteral("not in ") + parentOf(lastPath));
            } else if (((run == Run::FILES && joined) || c_afterIn.match(before).hasMatch())
                       && c_classFile.match(name).hasMatch()) {
                if (!i_tree.hasFile(name))
                    _missing(at, name, QStringLiteral("no file of that name"));
                run = Run::FILES;
            } else if (c_sourceFile.match(name).hasMatch()) {
                if (!i_tree.hasFile(name))
                    _missing(at, name, QStringLiteral("no file of that name"));
                run = Run::FILES;
            } else {
                run = Run::NONE;
            }
        }
    }

    // The paths written in the text, outside backquotes.
    void _barePaths()
    {
        static const QRegularExpression c_quoted(QStringLiteral("`[^`\\n]*`"));
        static const QRegularExpression c_bare(QStringLiteral(R"((?<![\w/.<>-])(?:src|tests|bench|docs|scripts|resources|tools|cmake)/[\w./*+-]*)"));
        QString text = i_sText;
        for (auto it = c_quoted.globalMatch(i_sText); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            // Blanked with as many spaces as were there, so that offsets in text remain valid in
            // i_sText, from which _missing counts the line.
            text.replace(m.capturedStart(), m.capturedLength(), QString(m.capturedLength(), QLatin1Char(' ')));
        }
        for (auto it = c_bare.globalMatch(text); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            const QString path = treePath(m.captured(0), false);
            if (!path.isNull() && !i_tree.exists(path))
                _missing(m.capturedStart(), m.captured(0), QStringLiteral("no such file or folder"));
        }
    }

    void _missing(qsizetype at, const QString& name, const QString& reason)
    {
        // The line number is the count of line breaks before the offset, plus one.
        i_missing.append({i_sDocument, int(i_sText.left(at).count(QLatin1Char('\n'))) + 1, name, reason});
    }

    // Held by reference, so the Tree must outlive the Checker; check shares one Tree among its
    // Checkers.
    const Tree& i_tree;
    QString i_sDocument;
    QString i_sText;
    QList<Missing> i_missing;
};

} // namespace

QString Missing::toString() const
{
    // name and reason are filled in by one call, so a percent sign and digit inside name is not
    // replaced by reason.
    return QStringLiteral("%1:%2: %3 (%4)").arg(document).arg(line).arg(name, reason);
}

QList<Missing> check(const QString& root)
{
    const Tree tree(root);
    QStringList documents;
    for (const QString& name : QDir(root + QStringLiteral("/docs")).entryList({QStringLiteral("*.md")}, QDir::Files,
                                                                              QDir::Name))
        documents.append(QStringLiteral("docs/") + name);
    documents.append(QStringLiteral("README.md"));

    QList<Missing> all;
    for (const QString& document : documents) {
        QFile file(root + QLatin1Char('/') + document);
        if (!file.open(QIODevice::ReadOnly)) {
            all.append({document, 0, document, QStringLiteral("cannot be read")});
            continue;
        }
        all.append(Checker(tree, document, QString::fromUtf8(file.readAll())).run());
    }
    return all;
}

} // namespace docpaths
