/*
 * Walks the headers and sources below a source root, resolves their include directives to paths
 * relative to that root and lists the ones that break the rules on which library may use which.
 * What a path belongs to comes from two inputs read first: the tovra_folder() calls in the
 * CMakeLists.txt files give its target, and rip/layers.txt gives its layer. check() joins both in
 * a Tree, judges one include at a time and notes which folders include one another. After the last
 * file it compares those notes with the declared uses, then sorts the findings by file and line.
 */
#include "IncludeGraph.h"

#include <algorithm>

#include <QDir>
#include <QHash>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QMap>
#include <QRegularExpression>

namespace includegraph {

namespace {

// A header of the tree whose target is set but missing here counts as a widget header, so a new
// core library has to be added or core files that include it are reported.
const QSet<QString> CORE_TARGETS = {QStringLiteral("cmn_core"), QStringLiteral("rip_base"),
                                   QStringLiteral("rip_documents"), QStringLiteral("rip_stores"),
                                   QStringLiteral("rip_road")};
// The tests compare these texts word for word, so a change here needs the same change there.
const QString RULE_CMN = QStringLiteral("cmn never includes rip, tovra or update");
const QString RULE_WIDGET = QStringLiteral("a core target never includes a widget header");
const QString RULE_PLATFORM = QStringLiteral("a stand-in includes nothing of src/ beyond platform/include");
const QString RULE_LAYER = QStringLiteral("a layer includes nothing of the layers above it: %1 -> %2");
const QString RULE_TARGET = QStringLiteral("a file builds into its layer's target: %1, not %2");
const QString RULE_UNMAPPED = QStringLiteral("every file of src/rip has its layer in rip/layers.txt");
const QString RULE_MAP_LINE = QStringLiteral("a line of the map names a folder or file of src/rip: %1");
const QString RULE_UNDECLARED =
    QStringLiteral("a folder includes of its own layer only the folders it declares it uses: %1 -> %2");
const QString RULE_UNUSED = QStringLiteral("declares it uses %1 of the %2, but includes nothing of it");
const QString RULE_MUTUAL = QStringLiteral("no two folders of a layer use each other: %1 <-> %2 (%3)");
const QString RULE_STALE_MUTUAL =
    QStringLiteral("let use each other, but %1 and %2 (%3) no longer do: take them off the list");
const QString RULE_STALE = QStringLiteral("let include upward, but includes nothing above its layer: take it off the list");

const QString WINDOWS_TARGET = QStringLiteral("rip_windows");
const QString RIP_PREFIX = QStringLiteral("rip_");

struct Include
{
    int line;
    QString written;   // with brackets or quotes
    QString path;      // inside them
    bool quoted;
};

QList<Include> includesOf(const QString& file)
{
    // Anchored at the start of the line, so a directive behind // is no match, while blanks around
    // the # are allowed. Nothing is preprocessed: an include in an #if branch counts whatever the
    // condition.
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

QString stemOf(const QString& path)
{
    // Drops just the last extension, so Panel.cpp and Panel.h both give Panel: naming the source
    // in GUI_FILES covers its header too.
    return QFileInfo(path).completeBaseName();
}

QString folderOf(const QString& path)
{
    // rip/s/Store.h gives rip/s; a name without a slash gives an empty string, which is what ends
    // the upward walk in LayerMap::layerOf().
    return path.section(QLatin1Char('/'), 0, -2);
}

// The folder right below src/rip of a path relative to srcRoot ("rip/editor/color/X.h": "editor").
QString ripFolderOf(const QString& relative)
{
    return relative.section(QLatin1Char('/'), 1, 1);
}

// A part of a folder's tovra_folder() call: the files of one target and the folders they use.
enum class Part { Own, Lower, Gui };

// A folder's tovra_folder(TARGET [USES ...] [LOWER target [LOWER_USES ...]]
// [GUI target GUI_FILES ... [GUI_USES ...]]) call.
struct FolderCall
{
    QString folder;   // relative to srcRoot
    QString target, lower, gui;
    QSet<QString> guiStems;
    QStringList uses, lowerUses, guiUses;

    QString targetOf(Part part) const { return part == Part::Gui ? gui : part == Part::Lower ? lower : target; }
    const QStringList& usesOf(Part part) const
    {
        return part == Part::Gui ? guiUses : part == Part::Lower ? lowerUses : uses;
    }
};

QHash<QString, FolderCall> readFolderCalls(const QDir& src)
{
    // The argument part runs over line ends, so a call may spread over several lines. Just the
    // first call of a CMakeLists.txt is read.
    static const QRegularExpression folderCall(QStringLiteral(R"(tovra_folder\(([^)]*)\))"));
    static const QRegularExpression comment(QStringLiteral("#[^\n]*"));
    static const QRegularExpression space(QStringLiteral("\\s+"));
    QHash<QString, FolderCall> calls;
    QDirIterator it(src.path(), {QStringLiteral("CMakeLists.txt")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString list = it.next();
        QFile f(list);
        if (!f.open(QIODevice::ReadOnly))
            continue;
        // Comments go first, or a bracket inside one would end the match early and its words would
        // become arguments.
        const QString text = QString::fromUtf8(f.readAll()).remove(comment);
        const QRegularExpressionMatch m = folderCall.match(text);
        if (!m.hasMatch())
            continue;
        const QStringList args = m.captured(1).split(space, Qt::SkipEmptyParts);
        if (args.isEmpty())
            continue;
        FolderCall call;
        call.folder = src.relativeFilePath(QFileInfo(list).absolutePath());
        call.target = args.first();
        QStringList guiFiles;
        // The list that plain words go to at the moment; words before the first keyword are
        // dropped. From "rip_road GUI rip_windows GUI_FILES Panel.cpp GUI_USES w", gui becomes
        // rip_windows, guiFiles gets Panel.cpp and guiUses gets w.
        QStringList* into = nullptr;
        for (qsizetype i = 1; i < args.size(); ++i) {
            const QString& a = args[i];
            // GUI and LOWER take one word, the target, and close the open list, so that a stray
            // word after it does not join the list before.
            if (a == QLatin1String("GUI") && i + 1 < args.size())
                call.gui = args[++i], into = nullptr;
            else if (a == QLatin1String("LOWER") && i + 1 < args.size())
                call.lower = args[++i], into = nullptr;
            else if (a == QLatin1String("GUI_FILES"))
                into = &guiFiles;
            else if (a == QLatin1String("USES"))
                into = &call.uses;
            else if (a == QLatin1String("LOWER_USES"))
                into = &call.lowerUses;
            else if (a == QLatin1String("GUI_USES"))
                into = &call.guiUses;
            else if (into)
                into->append(a);
        }
        for (const QString& g : std::as_const(guiFiles))
            call.guiStems.insert(stemOf(g));
        calls.insert(call.folder, call);
    }
    return calls;
}

// The layers of src/rip from rip/layers.txt: lines "<folder> <layer>" and, for the folders split
// over two layers, "<folder>/<file name without extension> <layer>"; layers ranked bottom to top
// by their first line.
class LayerMap
{
public:
    static inline const QString FILE = QStringLiteral("rip/layers.txt");

    // Returns false when the map cannot be opened or has no usable line; the caller then leaves
    // out the layer checks. Lines without exactly two words are passed over with no finding.
    bool read(const QDir& src, QList<Violation>& out)
    {
        QFile f(src.filePath(FILE));
        if (!f.open(QIODevice::ReadOnly))
            return false;
        static const QRegularExpression space(QStringLiteral("\\s+"));
        int n = 0;
        while (!f.atEnd()) {
            ++n;
            const QString line = QString::fromUtf8(f.readLine()).section(QLatin1Char('#'), 0, 0).trimmed();
            const QStringList parts = line.split(space, Qt::SkipEmptyParts);
            if (parts.size() != 2)
                continue;
            const QString& name = parts[0];
            const QString& layer = parts[1];
            // The size before the insert is the next free rank: layers first seen in the order
            // base, documents, stores get 0, 1 and 2. Even a line whose path turns out not to
            // exist fixes its layer's rank.
            if (!m_rank.contains(layer))
                m_rank.insert(layer, int(m_rank.size()));
            const QString path = src.filePath(QStringLiteral("rip/") + name);
            if (QFileInfo(path).isDir()) {
                m_folders.insert(name, layer);
            } else if (QFileInfo::exists(path + QStringLiteral(".h")) || QFileInfo::exists(path + QStringLiteral(".cpp"))) {
                m_files.insert(name, layer);
                // One file line makes its folder split: the other files directly in it now need
                // lines of their own as well.
                m_split.insert(folderOf(name));
            } else {
                out.append({QStringLiteral("src/") + FILE, n, QString(), RULE_MAP_LINE.arg(name)});
            }
        }
        return !m_rank.isEmpty();
    }

    // The layer of a file below rip/ ("editor/color/X", without extension): its own line; in a
    // folder whose files have no lines of their own, the line of the folder or of the nearest
    // folder above it; else empty.
    QString layerOf(const QString& belowRip) const
    {
        if (const auto f = m_files.constFind(belowRip); f != m_files.cend())
            return *f;
        QString folder = folderOf(belowRip);
        // A file without a line must come out empty here rather than take a folder's layer, so
        // that check() reports it as unmapped.
        if (m_split.contains(folder))
            return {};
        while (!folder.isEmpty()) {
            if (const auto d = m_folders.constFind(folder); d != m_folders.cend())
                return *d;
            folder = folderOf(folder);
        }
        return {};
    }

    int rank(const QString& layer) const { return m_rank.value(layer, -1); }

private:
    QHash<QString, int> m_rank;
    QHash<QString, QString> m_folders;
    QHash<QString, QString> m_files;
    QSet<QString> m_split;
};

// What the folders' calls and the map say of one project file (path relative to srcRoot).
class Tree
{
public:
    Tree(const QDir& src, QList<Violation>& out) : m_calls(readFolderCalls(src))
    {
        m_layered = m_map.read(src, out);
    }

    bool layered() const { return m_layered; }
    const LayerMap& map() const { return m_map; }
    const QHash<QString, FolderCall>& calls() const { return m_calls; }

    // Looks at the file's own folder and not at those above it. The pointer goes into m_calls,
    // which does not change after construction, so it holds as long as the Tree.
    const FolderCall* callOf(const QString& rel) const
    {
        const auto c = m_calls.constFind(folderOf(rel));
        return c == m_calls.cend() ? nullptr : &*c;
    }

    // The part of its folder's call a file builds with: its GUI files, the files the map gives the
    // LOWER target's layer, the others.
    Part partOf(const QString& rel) const
    {
        const FolderCall* call = callOf(rel);
        if (call == nullptr)
            return Part::Own;
        // Tested before LOWER, so a file listed in GUI_FILES stays a GUI file whatever layer the
        // map gives it.
        if (!call->gui.isEmpty() && call->guiStems.contains(stemOf(rel)))
            return Part::Gui;
        if (!call->lower.isEmpty() && rel.startsWith(QLatin1String("rip/"))
            && RIP_PREFIX + m_map.layerOf(mapName(rel)) == call->lower)
            return Part::Lower;
        return Part::Own;
    }

    // The target a file builds into; empty for a file no tovra_folder() call adds.
    QString targetOf(const QString& rel) const
    {
        const FolderCall* call = callOf(rel);
        return call ? call->targetOf(partOf(rel)) : QString();
    }

    // The layer of a file of src/rip: the windows' for a GUI file built into the windows' target,
    // else the map's; empty outside src/rip and for a file the map gives no layer.
    QString layerOf(const QString& rel) const
    {
        if (!m_layered || !rel.startsWith(QLatin1String("rip/")))
            return {};
        // The call overrules the map here: a folder mapped to road can hold a panel that counts as
        // windows. partOf() asks m_map and not this method, so the two do not call each other in a
        // circle.
        if (partOf(rel) == Part::Gui && targetOf(rel) == WINDOWS_TARGET)
            return WINDOWS_TARGET.mid(RIP_PREFIX.size());
        return m_map.layerOf(mapName(rel));
    }

private:
    static QString mapName(const QString& rel) { return folderOf(rel.mid(4)) + QLatin1Char('/') + stemOf(rel); }

    QHash<QString, FolderCall> m_calls;
    LayerMap m_map;
    bool m_layered = false;
};

// The include as a path relative to srcRoot: beside the including file when it exists there,
// else from srcRoot (the tree's include root), cleaned of "." and "..".
QString resolve(const QDir& src, const QString& file, const Include& inc)
{
    // Seen from platform/ZvkX, "../../rip/b/Job.h" exists beside the file and comes out as
    // rip/b/Job.h, so the rules on the top folder see rip. Bracketed includes skip this step.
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

QString layerOfTarget(const QString& target)
{
    return target.startsWith(RIP_PREFIX) ? target.mid(RIP_PREFIX.size()) : QString();
}

// The folders each part of each call declares against those its files include: a declaration
// with no include, and two folders of a layer that declare each other.
void checkDeclarations(const Tree& tree, const QHash<QString, QSet<QString>>& includedBy,
                       const QSet<QString>& knownMutual, QList<Violation>& out)
{
    // Per folder of src/rip and layer, the folders it declares it uses.
    QMap<std::pair<QString, QString>, QSet<QString>> declared;
    QStringList folders = tree.calls().keys();
    folders.sort();
    for (const QString& folder : std::as_const(folders)) {
        if (topFolder(folder) != QLatin1String("rip"))
            continue;
        const FolderCall& call = tree.calls()[folder];
        for (const Part part : {Part::Own, Part::Lower, Part::Gui}) {
            const QString layer = layerOfTarget(call.targetOf(part));
            // The key has to be built as in check(), for example rip/s@stores. It holds the full
            // folder, so a sub-folder's declarations are held against its own files, while
            // declared merges sub-folders under the folder right below rip.
            const QSet<QString> included = includedBy.value(folder + QLatin1Char('@') + layer);
            for (const QString& used : call.usesOf(part)) {
                if (!included.contains(used))
                    out.append({QStringLiteral("src/") + folder + QStringLiteral("/CMakeLists.txt"), 0, QString(),
                                RULE_UNUSED.arg(used, layer)});
                // Entered even when unused, since mutual use is judged by declarations and not by
                // includes.
                declared[{layer, ripFolderOf(folder)}].insert(used);
            }
        }
    }
    QSet<QString> mutual;
    for (auto a = declared.cbegin(); a != declared.cend(); ++a) {
        const auto& [layer, folder] = a.key();
        QStringList used(a->cbegin(), a->cend());
        used.sort();
        for (const QString& other : std::as_const(used)) {
            // Takes a pair from its smaller name alone, so that it is reported once: if u and v
            // declare each other, it is found at u and skipped at v. A folder that names itself
            // drops out too.
            if (folder >= other || !declared.value({layer, other}).contains(folder))
                continue;
            // Known pairs go in as well, or the loop below would call them stale.
            mutual.insert(mutualPair(layer, folder, other));
            if (!knownMutual.contains(mutualPair(layer, folder, other)))
                out.append({QStringLiteral("src/rip/") + folder, 0, QString(), RULE_MUTUAL.arg(folder, other, layer)});
        }
    }
    // Takes apart what mutualPair() puts together, so the two formats have to change together. An
    // entry in another form is shown whole as the file, with the names in the rule left empty.
    static const QRegularExpression pair(QStringLiteral(R"(^(\S+): (\S+) <-> (\S+)$)"));
    QStringList known(knownMutual.cbegin(), knownMutual.cend());
    known.sort();
    for (const QString& k : std::as_const(known)) {
        if (mutual.contains(k))
            continue;
        const QRegularExpressionMatch m = pair.match(k);
        out.append({QStringLiteral("src/rip/") + (m.hasMatch() ? m.captured(2) : k), 0, QString(),
                    RULE_STALE_MUTUAL.arg(m.captured(2), m.captured(3), m.captured(1))});
    }
}

} // namespace

QString Violation::toString() const
{
    if (include.isEmpty())
        return line > 0 ? QStringLiteral("%1:%2: (%3)").arg(file).arg(line).arg(rule)
                        : QStringLiteral("%1: (%2)").arg(file, rule);
    return QStringLiteral("%1:%2: #include %3 (%4)").arg(file).arg(line).arg(include, rule);
}

QString mutualPair(const QString& layer, const QString& a, const QString& b)
{
    // Sorting the names makes the order of the arguments irrelevant, which matters because check()
    // compares these strings as they are.
    return QStringLiteral("%1: %2 <-> %3").arg(layer, std::min(a, b), std::max(a, b));
}

QList<Violation> check(const QString& srcRoot, const QSet<QString>& widgetHeaders, const QSet<QString>& allowedUpward,
                       const QSet<QString>& knownMutual)
{
    const QDir src(QDir(srcRoot).absolutePath());
    QList<Violation> out;
    const Tree tree(src, out);
    QStringList files;
    QDirIterator it(src.path(), {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        files.append(it.next());
    files.sort();

    // Per folder (relative to srcRoot) and layer, the folders of src/rip of that layer its files include.
    QHash<QString, QSet<QString>> includedBy;
    for (const QString& file : std::as_const(files)) {
        const QString rel = src.relativeFilePath(file);
        const QString shown = QStringLiteral("src/") + rel;
        const QString top = topFolder(rel);
        const QString ownTarget = tree.targetOf(rel);
        const bool core = CORE_TARGETS.contains(ownTarget);
        const bool standIn = top == QLatin1String("platform") && !rel.startsWith(QLatin1String("platform/include/"));
        // Below src/rip, but not the files of src/rip itself.
        const bool ofLayer = tree.layered() && top == QLatin1String("rip") && rel.count(QLatin1Char('/')) > 1;
        const QString ownLayer = ofLayer ? tree.layerOf(rel) : QString();
        if (ofLayer && ownLayer.isEmpty())
            out.append({shown, 0, QString(), RULE_UNMAPPED});
        // A file mapped to stores but added to rip_windows is reported. A GUI file built into the
        // windows' target is not, as its layer is already windows; a file without a call has
        // nothing to compare.
        if (!ownLayer.isEmpty() && ownTarget.startsWith(RIP_PREFIX) && ownTarget != RIP_PREFIX + ownLayer)
            out.append({shown, 0, QString(), RULE_TARGET.arg(RIP_PREFIX + ownLayer, ownTarget)});
        const FolderCall* call = tree.callOf(rel);
        // The conditional gives a temporary copy, not the call's own list; binding it to a const
        // reference keeps it alive through the include loop.
        const QStringList& uses = call ? call->usesOf(tree.partOf(rel)) : QStringList();
        const bool allowed = allowedUpward.contains(shown);
        // Set for allowed files too, so that an exemption with no upward include left shows after
        // the loop.
        bool upward = false;
        for (const Include& inc : includesOf(file)) {
            const QString target = resolve(src, file, inc);
            const QString targetTop = topFolder(target);
            auto report = [&](const QString& rule) {
                out.append({shown, inc.line, inc.written, rule});
            };
            // Goes by the name of the top folder, whether or not the file exists. The rules do not
            // exclude one another: one include can give several findings.
            if (top == QLatin1String("cmn")
                && (targetTop == QLatin1String("rip") || targetTop == QLatin1String("tovra")
                    || targetTop == QLatin1String("update")))
                report(RULE_CMN);
            // A file of the tree, or a name at least under one of its folders (cmn/..., rip/...).
            const bool ofTree = QFileInfo::exists(src.filePath(target)) || QFileInfo(src.filePath(targetTop)).isDir();
            const QString includedTarget = QFileInfo::exists(src.filePath(target)) ? tree.targetOf(target) : QString();
            // In the tree the target decides: one that is set but not core makes a widget header,
            // while a header without a call passes. Outside it the last part of the path is looked
            // up, and a path under QtWidgets/ counts even if its name is not in the set.
            const bool widget = ofTree ? (!includedTarget.isEmpty() && !CORE_TARGETS.contains(includedTarget))
                                       : widgetHeaders.contains(target.section(QLatin1Char('/'), -1))
                                             || target.startsWith(QLatin1String("QtWidgets/"));
            if (core && widget)
                report(RULE_WIDGET);
            // A stand-in (or the engine program) may include its own folder's headers.
            const QString ownFolder = rel.section(QLatin1Char('/'), 0, 1) + QLatin1Char('/');
            if (standIn && ofTree && !target.startsWith(QLatin1String("platform/include/"))
                && !target.startsWith(ownFolder))
                report(RULE_PLATFORM);
            if (ownLayer.isEmpty())
                continue;
            const QString targetLayer = tree.layerOf(target);
            if (targetLayer.isEmpty())
                continue;
            // With base at 0 and stores at 2, base including stores runs up. Includes of a lower
            // layer need no declaration and match neither branch.
            if (tree.map().rank(targetLayer) > tree.map().rank(ownLayer)) {
                upward = true;
                if (!allowed)
                    report(RULE_LAYER.arg(ownLayer, targetLayer));
            } else if (targetLayer == ownLayer && ripFolderOf(target) != ripFolderOf(rel)) {
                // Noted whether declared or not, since checkDeclarations() needs what is really
                // included.
                includedBy[folderOf(rel) + QLatin1Char('@') + ownLayer].insert(ripFolderOf(target));
                if (!uses.contains(ripFolderOf(target)))
                    report(RULE_UNDECLARED.arg(ripFolderOf(rel), ripFolderOf(target)));
            }
        }
        if (allowed && !upward)
            out.append({shown, 0, QString(), RULE_STALE});
    }
    // Has to wait for the last file: with includedBy incomplete, declared uses would be reported
    // as unused.
    if (tree.layered())
        checkDeclarations(tree, includedBy, knownMutual, out);
    std::stable_sort(out.begin(), out.end(), [](const Violation& a, const Violation& b) {
        return a.file != b.file ? a.file < b.file : a.line < b.line;
    });
    return out;
}

QSet<QString> installedWidgetHeaders()
{
    const QString headers = QLibraryInfo::path(QLibraryInfo::HeadersPath);
    auto names = [&headers](const char* module) {
        // A folder that does not exist gives an empty list and no error, so a caller has to check
        // the set for a name such as QWidget.
        const QStringList l = QDir(headers + QLatin1Char('/') + QLatin1String(module)).entryList(QDir::Files);
        return QSet<QString>(l.begin(), l.end());
    };
    QSet<QString> widgets = names("QtWidgets");
    widgets.insert(QStringLiteral("QtWidgets"));
    // Names shared with the other two modules are removed, since by its name alone such a header
    // cannot be told to be a widget header.
    return widgets.subtract(names("QtGui")).subtract(names("QtCore"));
}

} // namespace includegraph
