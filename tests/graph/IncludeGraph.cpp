#include "IncludeGraph.h"

#include <algorithm>

#include <QDir>
#include <QHash>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QRegularExpression>

namespace includegraph {

namespace {

const QSet<QString> CORE_TARGETS = {QStringLiteral("cmn_core"), QStringLiteral("rip_base"),
                                   QStringLiteral("rip_documents"), QStringLiteral("rip_stores"),
                                   QStringLiteral("rip_road")};
const QString RULE_CMN = QStringLiteral("cmn never includes rip, tovra or update");
const QString RULE_WIDGET = QStringLiteral("a core target never includes a widget header");
const QString RULE_PLATFORM = QStringLiteral("a stand-in includes nothing of src/ beyond platform/include");
const QString RULE_LAYER = QStringLiteral("a layer includes nothing of the layers above it: %1 -> %2");
const QString RULE_TARGET = QStringLiteral("a file builds into its layer's target: %1, not %2");
const QString RULE_UNMAPPED = QStringLiteral("every folder of src/rip has its layer in rip/layers.txt");
const QString RULE_STALE = QStringLiteral("let include upward, but includes nothing above its layer: take it off the list");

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

// The target each project file (path relative to srcRoot) builds into, from the tovra_folder()
// line of its folder: the folder's target, the GUI target for its GUI_FILES (a .cpp named there
// takes its header along), the LOWER target for the names its LOWER_FILES patterns match but
// LOWER_EXCEPT.
QHash<QString, QString> readTargets(const QDir& src)
{
    static const QRegularExpression folderCall(QStringLiteral(R"(tovra_folder\(([^)]*)\))"));
    static const QRegularExpression comment(QStringLiteral("#[^\n]*"));
    static const QRegularExpression space(QStringLiteral("\\s+"));
    QHash<QString, QString> targetOf;
    QDirIterator it(src.path(), {QStringLiteral("CMakeLists.txt")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString list = it.next();
        QFile f(list);
        if (!f.open(QIODevice::ReadOnly))
            continue;
        const QString text = QString::fromUtf8(f.readAll()).remove(comment);
        const QRegularExpressionMatch m = folderCall.match(text);
        if (!m.hasMatch())
            continue;
        const QStringList args = m.captured(1).split(space, Qt::SkipEmptyParts);
        if (args.isEmpty())
            continue;
        QString gui, lower;
        QStringList guiFiles, lowerFiles, lowerExcept;
        QStringList* into = nullptr;
        for (qsizetype i = 1; i < args.size(); ++i) {
            const QString& a = args[i];
            if (a == QLatin1String("GUI") && i + 1 < args.size())
                gui = args[++i], into = nullptr;
            else if (a == QLatin1String("LOWER") && i + 1 < args.size())
                lower = args[++i], into = nullptr;
            else if (a == QLatin1String("GUI_FILES"))
                into = &guiFiles;
            else if (a == QLatin1String("LOWER_FILES"))
                into = &lowerFiles;
            else if (a == QLatin1String("LOWER_EXCEPT"))
                into = &lowerExcept;
            else if (into)
                into->append(a);
        }
        QSet<QString> guiStems;
        for (const QString& g : std::as_const(guiFiles))
            guiStems.insert(QFileInfo(g).completeBaseName());
        const QString folder = src.relativeFilePath(QFileInfo(list).absolutePath());
        const QDir dir(QFileInfo(list).absolutePath());
        for (const QString& name : dir.entryList({QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files)) {
            const QString stem = QFileInfo(name).completeBaseName();
            QString target = args.first();
            if (guiStems.contains(stem) && !gui.isEmpty())
                target = gui;
            else if (!lower.isEmpty() && !lowerExcept.contains(stem)
                     && std::any_of(lowerFiles.cbegin(), lowerFiles.cend(), [&stem](const QString& pattern) {
                            return QRegularExpression::fromWildcard(pattern, Qt::CaseSensitive).match(stem).hasMatch();
                        }))
                target = lower;
            targetOf.insert(folder + QLatin1Char('/') + name, target);
        }
    }
    return targetOf;
}

// The layers of src/rip from rip/layers.txt: lines "<folder or properties/FilePattern> <layer>",
// layers ranked bottom to top by their first line.
class LayerMap
{
public:
    bool read(const QDir& src)
    {
        QFile f(src.filePath(QStringLiteral("rip/layers.txt")));
        if (!f.open(QIODevice::ReadOnly))
            return false;
        static const QRegularExpression space(QStringLiteral("\\s+"));
        while (!f.atEnd()) {
            const QString line = QString::fromUtf8(f.readLine()).section(QLatin1Char('#'), 0, 0).trimmed();
            const QStringList parts = line.split(space, Qt::SkipEmptyParts);
            if (parts.size() != 2)
                continue;
            const QString& pattern = parts[0];
            const QString& layer = parts[1];
            if (!m_rank.contains(layer))
                m_rank.insert(layer, int(m_rank.size()));
            if (QFileInfo(src.filePath(QStringLiteral("rip/") + pattern)).isDir())
                m_folders.insert(pattern, layer);
            else if (pattern.contains(QLatin1Char('*')))
                m_patterns.append({QRegularExpression::fromWildcard(pattern, Qt::CaseSensitive), layer});
            else
                m_files.insert(pattern, layer);
        }
        return !m_rank.isEmpty();
    }

    // The layer of a file or header below rip/ ("editor/color/X", without extension), or empty.
    QString layerOf(const QString& belowRip) const
    {
        if (const auto f = m_files.constFind(belowRip); f != m_files.cend())
            return *f;
        for (const auto& [pattern, layer] : m_patterns)
            if (pattern.match(belowRip).hasMatch())
                return layer;
        QString folder = belowRip.section(QLatin1Char('/'), 0, -2);
        while (!folder.isEmpty()) {
            if (const auto d = m_folders.constFind(folder); d != m_folders.cend())
                return *d;
            folder = folder.section(QLatin1Char('/'), 0, -2);
        }
        return {};
    }

    int rank(const QString& layer) const { return m_rank.value(layer, -1); }
    bool has(const QString& layer) const { return m_rank.contains(layer); }

private:
    QHash<QString, int> m_rank;
    QHash<QString, QString> m_folders;
    QHash<QString, QString> m_files;
    QList<std::pair<QRegularExpression, QString>> m_patterns;
};

const QString WINDOWS = QStringLiteral("windows");
const QString WINDOWS_TARGET = QStringLiteral("rip_windows");

// The layer of a project file (path relative to srcRoot) of src/rip: from the map, or the
// windows' where the file builds into the windows' target.
QString layerOfFile(const LayerMap& map, const QHash<QString, QString>& targetOf, const QString& rel)
{
    if (!rel.startsWith(QLatin1String("rip/")))
        return {};
    const QString layer = map.layerOf(rel.mid(4).section(QLatin1Char('.'), 0, 0));
    if (!layer.isEmpty() && targetOf.value(rel) == WINDOWS_TARGET && map.has(WINDOWS)
        && map.rank(layer) < map.rank(WINDOWS))
        return WINDOWS;
    return layer;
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
    if (include.isEmpty())
        return QStringLiteral("%1: (%2)").arg(file, rule);
    return QStringLiteral("%1:%2: #include %3 (%4)").arg(file).arg(line).arg(include, rule);
}

QList<Violation> check(const QString& srcRoot, const QSet<QString>& widgetHeaders, const QSet<QString>& allowedUpward)
{
    const QDir src(srcRoot);
    const QHash<QString, QString> targetOf = readTargets(src);
    LayerMap layers;
    const bool layered = layers.read(src);
    QList<Violation> out;
    QStringList files;
    QDirIterator it(src.path(), {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        files.append(it.next());
    files.sort();

    for (const QString& file : std::as_const(files)) {
        const QString rel = src.relativeFilePath(file);
        const QString shown = QStringLiteral("src/") + rel;
        const QString top = topFolder(rel);
        const QString ownTarget = targetOf.value(rel);
        const bool core = CORE_TARGETS.contains(ownTarget);
        const bool standIn = top == QLatin1String("platform") && !rel.startsWith(QLatin1String("platform/include/"));
        // Below src/rip, but not the files of src/rip itself.
        const bool ofLayer = layered && top == QLatin1String("rip") && rel.count(QLatin1Char('/')) > 1;
        const QString ownLayer = ofLayer ? layerOfFile(layers, targetOf, rel) : QString();
        if (ofLayer && ownLayer.isEmpty())
            out.append({shown, 0, QString(), RULE_UNMAPPED});
        if (!ownLayer.isEmpty() && !ownTarget.isEmpty() && ownTarget.startsWith(QLatin1String("rip_"))
            && ownTarget != QLatin1String("rip_") + ownLayer)
            out.append({shown, 0, QString(), RULE_TARGET.arg(QLatin1String("rip_") + ownLayer, ownTarget)});
        const bool allowed = allowedUpward.contains(shown);
        bool upward = false;
        for (const Include& inc : includesOf(file)) {
            const QString target = resolve(src, file, inc);
            const QString targetTop = topFolder(target);
            auto report = [&](const QString& rule) {
                out.append({shown, inc.line, inc.written, rule});
            };
            if (top == QLatin1String("cmn")
                && (targetTop == QLatin1String("rip") || targetTop == QLatin1String("tovra")
                    || targetTop == QLatin1String("update")))
                report(RULE_CMN);
            // A file of the tree, or a name at least under one of its folders (cmn/..., rip/...).
            const bool ofTree = QFileInfo::exists(src.filePath(target)) || QFileInfo(src.filePath(targetTop)).isDir();
            const bool widget = ofTree ? (targetOf.contains(target) && !CORE_TARGETS.contains(targetOf.value(target)))
                                       : widgetHeaders.contains(target.section(QLatin1Char('/'), -1))
                                             || target.startsWith(QLatin1String("QtWidgets/"));
            if (core && widget)
                report(RULE_WIDGET);
            // A stand-in (or the engine program) may include its own folder's headers.
            const QString ownFolder = rel.section(QLatin1Char('/'), 0, 1) + QLatin1Char('/');
            if (standIn && ofTree && !target.startsWith(QLatin1String("platform/include/"))
                && !target.startsWith(ownFolder))
                report(RULE_PLATFORM);
            if (!ownLayer.isEmpty()) {
                const QString targetLayer = layerOfFile(layers, targetOf, target);
                if (!targetLayer.isEmpty() && layers.rank(targetLayer) > layers.rank(ownLayer)) {
                    upward = true;
                    if (!allowed)
                        report(RULE_LAYER.arg(ownLayer, targetLayer));
                }
            }
        }
        if (allowed && !upward)
            out.append({shown, 0, QString(), RULE_STALE});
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
