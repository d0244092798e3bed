#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <ostream>

// Readable texts in the failure messages of the tests.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace updatetest {

// The text of an initialisation file, built and changed key by key; sections and keys keep
// the order they were first set in.
class IniText
{
public:
    void set(const QString& section, const QString& key, const QString& value);
    void remove(const QString& section, const QString& key);
    void removeSection(const QString& section);
    QString value(const QString& section, const QString& key) const;
    QByteArray toUtf8() const;

private:
    QList<QPair<QString, QList<QPair<QString, QString>>>> i_sections;
};

// What a folder tree holds: every file and folder with its bytes, mode, owner and group.
struct TreeEntry
{
    bool folder = false;
    QByteArray bytes;   // a file's content, a link's target
    quint32 mode = 0, uid = 0, gid = 0;
    bool operator==(const TreeEntry& o) const = default;
};
using Tree = QMap<QString, TreeEntry>;
Tree snapshotTree(const QString& root);
// The names where two trees differ, for failure messages.
QStringList treeDifferences(const Tree& a, const Tree& b);

// A temporary world for one update: an installation, the updater's folder with Module.list and
// its Module folder, start-menu and desktop folders, a package cache and the registry file.
class UpdateWorld
{
public:
    UpdateWorld();

    QString root() const { return i_dir.path(); }
    QString inst() const { return i_dir.filePath("inst dir"); }
    QString updater() const { return i_dir.filePath("upd"); }
    QString menu() const { return i_dir.filePath("menu"); }
    QString group() const { return menu() + "/VuzadIziriRIZ"; }
    QString desktop() const { return i_dir.filePath("desktop"); }
    QString cache() const { return i_dir.filePath("cache"); }
    QString registry() const { return i_dir.filePath("registry.json"); }
    QString settings() const { return updater() + "/Module.list"; }

    // The registry as a set-up script writes it; an empty value leaves the value out.
    void writeRegistry(const QString& installDir, const QString& version, const QStringList& upgradeCodes,
                       const QString& localPackage = QString());
    void writeSettings(const IniText& ini);
    void writeFile(const QString& path, const QByteArray& bytes, quint32 mode = 0644);

    struct Run
    {
        int exitCode = -1;
        bool crashed = false;
        QString err;
    };
    // Runs the updater in batch mode on this world, with LC_ALL set to locale; with asNobody
    // (only for a test that runs as root) as the user and group nobody.
    Run run(const QStringList& extra = {}, const QString& locale = QStringLiteral("C"), bool asNobody = false);
    QStringList arguments(const QStringList& extra) const;
    QStringList environment(const QString& locale) const;
    static QString program();

    // Every folder the update may change, and the registry file.
    Tree snapshot() const;

private:
    QTemporaryDir i_dir;
};

} // namespace updatetest
