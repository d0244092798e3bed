#include "IncludeGraph.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QRegularExpression>

namespace includegraph {

namespace {

const QSet<QString> CORE_TARGETS = {QStringLiteral("cmn_core"), QStringLiteral("rip_core")};
const QString RULE_CMN = QStringLiteral("cmn never includes rip, tovra or update");
const QString RULE_WIDGET = QStringLiteral("a core target never includes a widget header");
const QString RULE_PLATFORM = QStringLiteral("a stand-in includes nothing of src/ beyond platform/include");

struct Include
{
    int line;
    QString written;   // with brackets or quotes
    QString path;      // inside them
    bool quoted;
};

QList<Include> includesOf(const QString& file)
{
    static const QRegularExpression re(QStringLiteral(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])"));
    QList<Include> out;
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return out;
    int n = 0;
    while (!f.atEnd()) {
        ++n;
        const QString line = QString::fromUtf8(f.readLine());
        const QRegularExpressionMatch m = re.match(line);
        if (!m.hasMatch())
            continue;
        const bool quoted = m.captured(1) == QLatin1String("\"");
        const QString path = m.captured(2);
        out.append({n, quoted ? QLatin1Char('"') + path + QLatin1Char('"') : QLatin1Char('<') + path + QLatin1Char('>'),
                    path, quoted});
    }
    return out;
}

// The project files (paths relative to srcRoot) that build into a window target: whole folders
// of cmn_widgets or rip_gui, and the GUI_FILES of mixed folders with their headers. Also tells
// which folders build into a core target.
struct Targets
{
    QSet<QString> guiFiles;
    QSet<QString> coreFolders;
};

Targets readTargets(const QDir& src)
{
    static const QRegularExpression folderLine(
        QStringLiteral(R"(tovra_folder\(\s*(\w+)(?:\s+GUI\s+(\w+)\s+GUI_FILES\s+([^)]*))?\))"));
    Targets t;
    QDirIterator it(src.path(), {QStringLiteral("CMakeLists.txt")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString list = it.next();
        QFile f(list);
        if (!f.open(QIODevice::ReadOnly))
            continue;
        const QRegularExpressionMatch m = folderLine.match(QString::fromUtf8(f.readAll()));
        if (!m.hasMatch())
            continue;
        const QString folder = src.relativeFilePath(QFileInfo(list).absolutePath());
        const QDir dir(QFileInfo(list).absolutePath());
        if (!CORE_TARGETS.contains(m.captured(1))) {
            for (const QString& name : dir.entryList({QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files))
                t.guiFiles.insert(folder + QLatin1Char('/') + name);
            continue;
        }
        t.coreFolders.insert(folder);
        const QStringList gui = m.captured(3).split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
        for (const QString& cpp : gui) {
            t.guiFiles.insert(folder + QLatin1Char('/') + cpp);
            t.guiFiles.insert(folder + QLatin1Char('/') + QFileInfo(cpp).completeBaseName() + QStringLiteral(".h"));
        }
    }
    return t;
}

// The include as a path relative to srcRoot: beside the including file when it exists there,
// else from srcRoot (the tree's include root), cleaned of "." and "..".
QString resolve(const QDir& src, const QString& file, const Include& inc)
{
    if (inc.quoted) {
        const QString beside = QFileInfo(file).absolutePath() + QLatin1Char('/') + inc.path;
        if (QFileInfo::exists(beside))
            return QDir::cleanPath(src.relativeFilePath(beside));
    }
    return QDir::cleanPath(inc.path);
}

QString topFolder(const QString& relative)
{
    return relative.section(QLatin1Char('/'), 0, 0);
}

} // namespace

QString Violation::toString() const
{
    return QStringLiteral("%1:%2: #include %3 (%4)").arg(file).arg(line).arg(include, rule);
}

QList<Violation> check(const QString& srcRoot, const QSet<QString>& widgetHeaders)
{
    const QDir src(srcRoot);
    const Targets targets = readTargets(src);
    QList<Violation> out;
    QStringList files;
    QDirIterator it(src.path(), {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        files.append(it.next());
    files.sort();

    for (const QString& file : std::as_const(files)) {
        const QString rel = src.relativeFilePath(file);
        const QString top = topFolder(rel);
        const bool core = targets.coreFolders.contains(QFileInfo(rel).path()) && !targets.guiFiles.contains(rel);
        const bool standIn = top == QLatin1String("platform") && !rel.startsWith(QLatin1String("platform/include/"));
        for (const Include& inc : includesOf(file)) {
            const QString target = resolve(src, file, inc);
            const QString targetTop = topFolder(target);
            auto report = [&](const QString& rule) {
                out.append({QStringLiteral("src/") + rel, inc.line, inc.written, rule});
            };
            if (top == QLatin1String("cmn")
                && (targetTop == QLatin1String("rip") || targetTop == QLatin1String("tovra")
                    || targetTop == QLatin1String("update")))
                report(RULE_CMN);
            // A file of the tree, or a name at least under one of its folders (cmn/..., rip/...).
            const bool ofTree = QFileInfo::exists(src.filePath(target)) || QFileInfo(src.filePath(targetTop)).isDir();
            const bool widget = ofTree ? targets.guiFiles.contains(target)
                                       : widgetHeaders.contains(target.section(QLatin1Char('/'), -1))
                                             || target.startsWith(QLatin1String("QtWidgets/"));
            if (core && widget)
                report(RULE_WIDGET);
            // A stand-in (or the engine program) may include its own folder's headers.
            const QString ownFolder = rel.section(QLatin1Char('/'), 0, 1) + QLatin1Char('/');
            if (standIn && ofTree && !target.startsWith(QLatin1String("platform/include/"))
                && !target.startsWith(ownFolder))
                report(RULE_PLATFORM);
        }
    }
    return out;
}

QSet<QString> installedWidgetHeaders()
{
    const QString headers = QLibraryInfo::path(QLibraryInfo::HeadersPath);
    auto names = [&headers](const char* module) {
        const QStringList l = QDir(headers + QLatin1Char('/') + QLatin1String(module)).entryList(QDir::Files);
        return QSet<QString>(l.begin(), l.end());
    };
    QSet<QString> widgets = names("QtWidgets");
    widgets.insert(QStringLiteral("QtWidgets"));
    return widgets.subtract(names("QtGui")).subtract(names("QtCore"));
}

} // namespace includegraph
