#pragma once

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QString>
#include <QTemporaryDir>

#include <functional>
#include <memory>

namespace testsupport {

// Folder of the built programs and stand-in libraries (set by CTest; falls back to the
// folder of the running test).
QString binDir();

// The source tree (for the shipped resources).
QString sourceDir();

// The profile folder the build made from the seed (Profile.mdb with the Device and Input ICC
// files).
QString profileDataDir();

// Writes text to a file, creating its folder; returns false when it cannot.
bool writeFile(const QString& path, const QByteArray& bytes);

// The whole content of a file, or an empty array when it cannot be read.
QByteArray readFile(const QString& path);

// Waits until cond() holds, looking every pollMsec; false when timeoutMsec passed first (a
// safety net: callers wait on a state, not on time).
bool eventually(const std::function<bool()>& cond, int timeoutMsec, int pollMsec = 20);

// The live processes below root (its children, theirs, ...) whose program name is name
// ("kivrip", "gs"), from /proc.
QList<qint64> processesBelow(qint64 root, const QByteArray& name);
// The process runs (and is not a zombie).
bool processAlive(qint64 pid);

// The folder of a fixture: a new temporary folder; or, in a test program another test starts
// with TOVRA_TEST_ROOT set, that folder as it stands, kept afterwards, so that a program started
// again after a kill finds what the killed one left.
class FixtureFolder {
public:
    FixtureFolder()
    {
        const QString fixed = qEnvironmentVariable("TOVRA_TEST_ROOT");
        if (fixed.isEmpty()) {
            i_tmp = std::make_unique<QTemporaryDir>();
        } else {
            i_sFixed = QDir::cleanPath(fixed);
            QDir().mkpath(i_sFixed);
        }
    }
    bool isValid() const { return i_tmp ? i_tmp->isValid() : QFileInfo(i_sFixed).isDir(); }
    QString path() const { return i_tmp ? i_tmp->path() : i_sFixed; }
    QString filePath(const QString& name) const { return i_tmp ? i_tmp->filePath(name) : QDir(i_sFixed).filePath(name); }

private:
    std::unique_ptr<QTemporaryDir> i_tmp;
    QString i_sFixed;
};

// The installation folder as the windows show it. In a picture run (TOVRA_TEST_PICTURE_ROOT
// names a path such as an operator's installation would have) that path, made a link to the
// fixture's folder for as long as the object lives, so that the pictures show no temporary
// folder; otherwise the fixture's folder itself.
class PictureRoot {
public:
    explicit PictureRoot(const QString& folder)
        : i_sPath(folder)
    {
        const QString wanted = QDir::cleanPath(qEnvironmentVariable("TOVRA_TEST_PICTURE_ROOT"));
        if (wanted.isEmpty() || wanted == QLatin1String("."))
            return;
        // A link a picture run left behind goes; anything else stays.
        if (QFileInfo(wanted).isSymLink())
            QFile::remove(wanted);
        if (QFile::link(folder, wanted)) {
            i_sPath = wanted;
            i_sLink = wanted;
        }
    }
    ~PictureRoot()
    {
        if (!i_sLink.isEmpty())
            QFile::remove(i_sLink);
    }
    PictureRoot(const PictureRoot&) = delete;
    PictureRoot& operator=(const PictureRoot&) = delete;
    QString path() const { return i_sPath; }

private:
    QString i_sPath;
    QString i_sLink;
};

} // namespace testsupport

namespace testsupport {

// Where a child program saves a picture of that name for a test: a new folder of this run, in
// the process's temporary folder, so that runs side by side never take or remove each other's
// pictures (the program may save more pictures beside it). Empty when no folder could be made.
QString picturePath(const QString& fileName);
// Puts copies of the picture and those beside it in the build's test folder for a person to
// look at, each replacing its namesake in one step.
void keepPictures(const QString& picture);

// Runs one (disabled) test of the running test program again in a child under a display
// server of its own (xvfb-run), which saves a window's picture at the path it finds in
// TOVRA_TEST_SCREENSHOT. The child's pictures lie in a folder of this run, beside the one named
// (runs side by side never see each other's); copies are kept in the build's test folder under
// their file names for a person to look at. The path of the run's own picture, or an empty text
// with the reason in *error.
QString pictureUnderXvfb(const QString& testName, const QString& fileName, QString* error);

} // namespace testsupport
