/*
 * Builds a throw-away installation in a temporary folder, runs the update program on it and
 * records the folders so that a test can compare them before and after. A test fills the world
 * through the write methods, takes a snapshot, calls run, takes a second snapshot and passes both
 * to treeDifferences. The paths all derive from one temporary directory, so settings, registry and
 * folders given on the command line are the ones the snapshot reads. IniText supplies the settings
 * text and keeps each section and key in its first position.
 */
#include "UpdateFixture.h"

#include "support/TestSupport.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

namespace updatetest {

void IniText::set(const QString& section, const QString& key, const QString& value)
{
    // Search and change happen in one pass: a known key is overwritten in place, a new key joins
    // the end of its section, and an unknown section is appended. This keeps sections and keys
    // unique, which value relies on when it returns the first match.
    for (auto& s : i_sections) {
        if (s.first != section)
            continue;
        for (auto& kv : s.second) {
            if (kv.first == key) {
                kv.second = value;
                return;
            }
        }
        s.second.append({key, value});
        return;
    }
    i_sections.append({section, {{key, value}}});
}

// Removing the last key leaves the section itself, and toUtf8 still writes its header;
// removeSection takes the header away too.
void IniText::remove(const QString& section, const QString& key)
{
    for (auto& s : i_sections) {
        if (s.first == section)
            s.second.removeIf([&](const QPair<QString, QString>& kv) { return kv.first == key; });
    }
}

void IniText::removeSection(const QString& section)
{
    i_sections.removeIf([&](const QPair<QString, QList<QPair<QString, QString>>>& s) { return s.first == section; });
}

QString IniText::value(const QString& section, const QString& key) const
{
    for (const auto& s : i_sections) {
        if (s.first != section)
            continue;
        for (const auto& kv : s.second) {
            if (kv.first == key)
                return kv.second;
        }
    }
    // A null string means the key is absent; a key stored with an empty value can be told apart
    // with isNull.
    return QString();
}

QByteArray IniText::toUtf8() const
{
    QString text;
    for (const auto& s : i_sections) {
        // Lines end in CR LF and a blank line closes each section, so key k with value v in
        // section S gives "[S]", "k=v" and an empty line. Nothing is escaped.
        text += "[" + s.first + "]\r\n";
        for (const auto& kv : s.second)
            text += kv.first + "=" + kv.second + "\r\n";
        text += "\r\n";
    }
    return text.toUtf8();
}

Tree snapshotTree(const QString& root)
{
    Tree tree;
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        struct stat st;
        // lstat describes a link itself, not its target, so dangling links are recorded too. An
        // entry that cannot be examined is left out of the tree.
        if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
            continue;
        TreeEntry e;
        e.mode = st.st_mode;
        e.uid = st.st_uid;
        e.gid = st.st_gid;
        if (S_ISDIR(st.st_mode))
            e.folder = true;
        else if (S_ISLNK(st.st_mode))
            e.bytes = QFile::encodeName(QFileInfo(path).symLinkTarget());
        else
            e.bytes = testsupport::readFile(path);
        // Relative names let snapshots of different roots be compared; the root itself has no
        // entry.
        tree.insert(QDir(root).relativeFilePath(path), e);
    }
    return tree;
}

QStringList treeDifferences(const Tree& a, const Tree& b)
{
    QStringList out;
    for (auto it = a.constBegin(); it != a.constEnd(); ++it) {
        if (!b.contains(it.key()))
            out << "only before: " + it.key();
        else if (!(b.value(it.key()) == it.value()))
            out << "changed: " + it.key();
    }
    for (auto it = b.constBegin(); it != b.constEnd(); ++it) {
        if (!a.contains(it.key()))
            out << "only after: " + it.key();
    }
    return out;
}

UpdateWorld::UpdateWorld()
{
    for (const QString& d : {inst(), updater() + "/Module", menu(), desktop(), cache()})
        QDir().mkpath(d);
}

void UpdateWorld::writeFile(const QString& path, const QByteArray& bytes, quint32 mode)
{
    // The mode is set after the write because chmod, unlike file creation, is not narrowed by the
    // umask.
    testsupport::writeFile(path, bytes);
    ::chmod(QFile::encodeName(path).constData(), mode);
}

void UpdateWorld::writeSettings(const IniText& ini) { writeFile(settings(), ini.toUtf8()); }

void UpdateWorld::writeRegistry(const QString& installDir, const QString& version, const QStringList& upgradeCodes,
                                const QString& localPackage)
{
    auto value = [](const QString& name, const QString& data) {
        return QJsonObject{{"name", name}, {"type", "sz"}, {"data", data}};
    };
    auto key = [](const QString& name, const QJsonObject& keys, const QJsonObject& values = {}) {
        QJsonObject k{{"name", name}};
        if (!keys.isEmpty())
            k.insert("keys", keys);
        if (!values.isEmpty())
            k.insert("values", values);
        return k;
    };
    QJsonObject installValues;
    // The test is for null, not empty: QString() leaves the value out, while "" is written with
    // empty data.
    if (!installDir.isNull())
        installValues.insert("installdir", value("InstallDir", installDir));
    if (!version.isNull())
        installValues.insert("version", value("Version", version));
    QJsonObject codes;
    // The member name is the lower-case form and "name" keeps the given spelling, so codes that
    // differ in case alone share one entry.
    for (const QString& c : upgradeCodes)
        codes.insert(c.toLower(), key(c, {}));
    QJsonObject installer{{"upgradecodes", key("UpgradeCodes", codes)}};
    if (!localPackage.isNull()) {
        const QString code = "3E0B9A1F7C2D4E5F8A6B1C0D2E3F4A5B";
        installer.insert("products", key("Products", {{code.toLower(), key(code, {{"installproperties",
            key("InstallProperties", {}, {{"localpackage", value("LocalPackage", localPackage)}})}})}}));
    }
    const QJsonObject zorvik = key("Zorvik", {{"vuzadiziririz", key("VuzadIziriRIZ", {}, installValues)},
                                              {"installer", key("Installer", installer)}});
    const QJsonObject root{{"80000002", QJsonObject{{"keys", QJsonObject{{"software", key("SOFTWARE", {{"zorvik", zorvik}})}}}}}};
    testsupport::writeFile(registry(), QJsonDocument(root).toJson());
}

QString UpdateWorld::program() { return testsupport::binDir() + "/update"; }

QStringList UpdateWorld::arguments(const QStringList& extra) const
{
    return QStringList{"--batch", "--settings", settings(), "--registry", registry(), "--menu-dir", menu(),
                       "--desktop-dir", desktop(), "--package-cache", cache()}
           + extra;
}

QStringList UpdateWorld::environment(const QString& locale) const
{
    QStringList env = QProcess::systemEnvironment();
    // Locale and TOVRA_ settings of the calling shell are dropped first, so that the two set below
    // decide.
    env.removeIf([](const QString& v) {
        return v.startsWith("LC_") || v.startsWith("LANG") || v.startsWith("TOVRA_");
    });
    env << "LC_ALL=" + locale << "TOVRA_PLATFORM_DIR=" + i_dir.filePath("platform");
    return env;
}

UpdateWorld::Run UpdateWorld::run(const QStringList& extra, const QString& locale, bool asNobody)
{
    QProcess p;
    p.setEnvironment(environment(locale));
    if (asNobody) {
        p.setChildProcessModifier([] {
            // Groups go first and the user last, since a process that has given up root may no
            // longer change its groups. A failure ends the child with code 120 before the updater
            // starts.
            if (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0)
                ::_exit(120);
        });
    }
    p.start(program(), arguments(extra));
    Run r;
    // A run over 60 seconds is killed, and the second wait collects it, so it is reported as
    // crashed.
    if (!p.waitForFinished(60000)) {
        p.kill();
        p.waitForFinished();
    }
    r.crashed = p.exitStatus() == QProcess::CrashExit;
    r.exitCode = p.exitCode();
    r.err = QString::fromUtf8(p.readAllStandardError());
    return r;
}

// The updater's own folder is not included, so changes to the settings file do not show. For the
// registry file just the bytes are compared.
Tree UpdateWorld::snapshot() const
{
    Tree all;
    for (const QString& folder : {QStringLiteral("inst dir"), QStringLiteral("menu"), QStringLiteral("desktop"),
                                  QStringLiteral("cache")}) {
        const Tree t = snapshotTree(i_dir.filePath(folder));
        for (auto it = t.constBegin(); it != t.constEnd(); ++it)
            all.insert(folder + "/" + it.key(), it.value());
    }
    TreeEntry reg;
    reg.bytes = testsupport::readFile(registry());
    all.insert("registry.json", reg);
    return all;
}

} // namespace updatetest
