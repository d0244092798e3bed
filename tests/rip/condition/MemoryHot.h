/*
 * Keeps hot folders, their settings and their flags in maps keyed by number, while the directories
 * themselves are really made, renamed and deleted on disk. addFolder enters a folder in both maps;
 * the calls that take a folder's number fail for one that is not entered, apart from getProperty,
 * which then gives null. The queue and share calls only flip flags in the entry. removeFolder
 * drops the directory and both entries, which frees the number for the next search.
 */
#pragma once

#include "rip/hot/AbHotControler.h"
#include "rip/properties/PropHotFolder.h"
#include "rip/properties/XmlEnv.h"

#include <QDir>
#include <QFile>
#include <QMap>

#include <memory>

namespace conditiontest {

// Hot folders kept in memory; each folder is made under the hot-folder root as the real
// controller makes it. A test can make a step fail or use up the numbers.
class MemoryHot final : public rip::AbHotControler {
public:
    struct Folder {
        int printerNo;
        int method;
        QString condition;
        QString dir;
        bool queue = false;
        bool shared = false;
    };

    // The settings of a folder made here (its folder, share, queue and port names).
    std::shared_ptr<rip::PropHotFolder> getProperty(qint32 n) override { return settings.value(n); }
    bool _addPrinter(qint32 n) override { return addPrinter(n); }
    bool _removePrinter(qint32 n) override { return removePrinter(n); }
    bool isExistPort(qint32 n) override { return folders.contains(n); }
    // Gives the lowest free number: with 1 and 3 taken it is 2. Nothing is reserved here, so a
    // second call before addFolder gives the same number.
    std::optional<qint32> getNewPort() override
    {
        for (qint32 n = 1; n <= lastPort; ++n)
            if (!folders.contains(n))
                return n;
        return std::nullopt;
    }
    // Counts down from -1, so these folders share the map with the positive numbers without
    // clashing; a limit of 4 allows -1 to -4.
    std::optional<qint32> getNewVxlPort() override
    {
        for (qint32 n = -1; n >= -lastVxlPort; --n)
            if (!folders.contains(n))
                return n;
        return std::nullopt;
    }
    bool addFolder(int printerNo, qint32 n, int method, const QString& condition, const QString&) override
    {
        const QString dir = rip::XmlEnv::getInstance()->queryHotRootDir_() + condition;
        // mkpath also succeeds for a directory that is already there. On failure neither map has
        // been touched.
        if (!QDir().mkpath(dir))
            return false;
        folders.insert(n, {printerNo, method, condition, dir});
        auto hot = std::make_shared<rip::PropHotFolder>(n);
        hot->set(QStringLiteral("HotDir"), dir);
        hot->set(QStringLiteral("HotShare"), QStringLiteral("HOT_%1").arg(n));
        hot->set(QStringLiteral("PortName"), QStringLiteral("QNP_MON%1").arg(n));
        settings.insert(n, hot);
        return true;
    }
    // The assignment is meant: it sets the flag and yields true. Testing contains first keeps
    // operator[] from inserting an entry for an unknown number.
    bool addShareFolder(qint32 n, const QString&) override { return folders.contains(n) && (folders[n].shared = true); }
    bool setCondition(qint32 n, const QString& condition) override
    {
        if (!folders.contains(n) || failSetCondition)
            return false;
        folders[n].condition = condition;
        return true;
    }
    bool addPrinter(qint32 n) override { return folders.contains(n) && !failQueue && (folders[n].queue = true); }
    bool removePrinter(qint32 n) override
    {
        if (!folders.contains(n))
            return false;
        folders[n].queue = false;
        return true;
    }
    bool renamePrinter(qint32 n, const QString&, const QString&, const QString&) override { return folders.contains(n); }
    bool renameFolder(qint32 n, const QString& name) override
    {
        if (!folders.contains(n))
            return false;
        const QString to = rip::XmlEnv::getInstance()->queryHotRootDir_() + name;
        if (!QDir().rename(folders[n].dir, to))
            return false;
        // Set only after the rename on disk worked, so a failed rename leaves the entry pointing
        // at the old directory.
        folders[n].dir = to;
        return true;
    }
    bool removeFiles(qint32 n) override
    {
        if (!folders.contains(n))
            return false;
        // Counts the calls for known folders, not the files deleted; subdirectories stay.
        ++emptied;
        for (const QString& f : QDir(folders[n].dir).entryList(QDir::Files))
            QFile::remove(folders[n].dir + "/" + f);
        return true;
    }
    // The negation turns the assigned false into a result of true.
    bool removeShareFolder(qint32 n) override { return folders.contains(n) && !(folders[n].shared = false); }
    bool removeFolder(qint32 n) override
    {
        if (!folders.contains(n))
            return false;
        QDir(folders[n].dir).removeRecursively();
        folders.remove(n);
        settings.remove(n);
        return true;
    }

    QMap<qint32, Folder> folders;
    QMap<qint32, std::shared_ptr<rip::PropHotFolder>> settings;
    // With 0 here getNewPort finds no number at all.
    qint32 lastPort = 29;
    qint32 lastVxlPort = 4;
    bool failQueue = false;
    bool failSetCondition = false;
    int emptied = 0;
};

} // namespace conditiontest
