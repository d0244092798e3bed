/*
 * Writes small raster files and gives printer tests surroundings of their own: one temporary
 * folder holds the devices, the installation and the stores of the simulated printers. SetUp
 * points process-wide settings of the rip classes at that folder, and TearDown clears them again
 * while the fixture still exists. Messages meant for the main window land in two lists behind one
 * mutex, and the tests read copies of them. A derived fixture calls the base SetUp first and the
 * base TearDown last.
 */
#pragma once

#include "cmn/logging/Logger.h"
#include "platform/include/RasterFile.h"
#include "platform/include/PrinterLink.h"
#include "rip/dll/AbRipNativeParent.h"
#include "rip/localize/MsgLocalizer.h"
#include "rip/logging/FoundationEnv.h"
#include "rip/properties/XmlEnv.h"
#include "support/BindingTestSupport.h"
#include "support/SimulatedPrinter.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QList>
#include <QMutex>
#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <vector>

// Lines a logger was given.
using testsupport::RecordingHandler;

// A raster file of the RIP engine at 300 dpi (or dpi): value(plate, x, y) for every sample.
inline bool writeTestRaster(const QString& file, int width, int height, const QStringList& plates,
                            const std::function<quint8(int, int, int)>& value, int originX = 0, int originY = 0,
                            int dpi = 300)
{
    platform::engine::RasterHeader h;
    h.width = width;
    h.height = height;
    h.scanDpi = dpi;
    h.feedDpi = dpi;
    h.originX = originX;
    h.originY = originY;
    h.bandHeight = 16;
    // The header entry gets p + 1, while value() is asked with the index from 0: a lone "Yellow"
    // is entered as 1 and sampled as plate 0.
    for (int p = 0; p < plates.size(); ++p)
        h.plates.append({p + 1, plates.at(p)});
    platform::engine::RasterWriter w;
    QString error;
    QDir().mkpath(QFileInfo(file).absolutePath());
    if (!w.open(file, h, &error))
        return false;
    // One line buffer serves the whole page, with the plates one after another in it: at width 32,
    // sample x = 5 of plate 1 lies at 1 * 32 + 5 = 37.
    std::vector<quint8> row(size_t(h.rowBytes()));
    for (int y = 0; y < height; ++y) {
        for (int p = 0; p < plates.size(); ++p)
            for (int x = 0; x < width; ++x)
                row[size_t(p * width + x)] = value(p, x, y);
        if (!w.write(row.data(), 1, &error))
            return false;
    }
    // The result of closing counts as well, so true means that opening, every line and the close
    // succeeded.
    return w.close(&error);
}

// A printer test: its own device folder, an installation whose environment document is the
// singleton (with the send retries the test sets), the product's message bundle, and the
// warnings and advice of the bindings caught instead of shown.
class PrinterIoTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(i_dir.isValid());
        qputenv("TOVRA_DEVICE_DIR", path("devices").toLocal8Bit());
        for (const char* sub : {"install/Bin", "install/Env", "install/Log", "install/Tmp", "install/PPD"})
            ASSERT_TRUE(QDir().mkpath(path(sub)));
        rip::XmlEnv::disposeInstance();
        const QString root = path("install");
        // The lambdas hold copies of root because they can be called after SetUp has returned.
        // They are set before the XmlEnv is made, so its constructor already finds them.
        rip::XmlEnv::setInstallDirSource([root] { return root; });
        rip::XmlEnv::setWindowsDirSource([root] { return root; });
        i_env = std::make_unique<rip::XmlEnv>();
        setRetries(0, 0);
        rip::FoundationEnv::setLocalizeDir(testsupport::sourceDir() + "/resources/localize/");
        rip::MsgLocalizer::disposeInstance();
        // The sink captures this, so TearDown has to remove it before the fixture dies. It locks
        // because a message can come from another thread, such as a status reading started with
        // std::async.
        rip::AbRipNativeParent::setMainWindowSink([this](rip::AbRipNativeParent::ShowKind k, const QString& t) {
            QMutexLocker lock(&i_lockShown);
            (k == rip::AbRipNativeParent::ShowKind::Warning ? i_warnings : i_advice) << t;
            return true;
        });
    }

    void TearDown() override
    {
        rip::AbRipNativeParent::setMainWindowSink({});
        rip::MsgLocalizer::disposeInstance();
        rip::FoundationEnv::resetOverrides();
        i_env.reset();
        rip::XmlEnv::setInstallDirSource({});
        rip::XmlEnv::setWindowsDirSource({});
    }

    QString path(const QString& name) const { return i_dir.filePath(name); }

    void setRetries(int counts, int intervalMs)
    {
        i_env->setPrinterSendErrorRetryCounts(counts);
        i_env->setPrinterSendErrorRetryInterval(intervalMs);
    }

    // A simulated printer with its store folder named after it, keeping the raw streams, which
    // these tests compare byte for byte.
    std::unique_ptr<testsupport::SimulatedPrinter> startPrinter(const QString& name, const QStringList& options)
    {
        auto sim = std::make_unique<testsupport::SimulatedPrinter>(path("printer-" + name));
        QString error;
        // EXPECT and not ASSERT, since ASSERT can't be used in a function that returns a value.
        EXPECT_TRUE(sim->start(options + QStringList{QStringLiteral("--keep"), QStringLiteral("all")}, &error))
            << error.toStdString();
        return sim;
    }

    static bool writeRaster(const QString& file, int width, int height, const QStringList& plates,
                            const std::function<quint8(int, int, int)>& value, int originX = 0, int originY = 0)
    {
        return writeTestRaster(file, width, height, plates, value, originX, originY);
    }

    QStringList warnings() const
    {
        QMutexLocker lock(&i_lockShown);
        return i_warnings;
    }
    QStringList advice() const
    {
        QMutexLocker lock(&i_lockShown);
        return i_advice;
    }
    static QString text(const char* key) { return rip::MsgLocalizer::getInstance().getString(QString::fromLatin1(key)); }
    // The identifier text that a native error message ends with.
    static QString idText(int number, bool withErrno)
    {
        // Padded to eight hex digits: an identifier of 0x1A gives "( 0x0000001a )". The unsigned
        // cast keeps a set top bit from printing as a minus sign.
        return QStringLiteral("( 0x%1 )").arg(quint32(platform::drvErrorId(number, withErrno ? 1 : 0)), 8, 16, QLatin1Char('0'));
    }

    // Declared first and so destroyed last, after the members that may still refer to the folder.
    QTemporaryDir i_dir;
    std::unique_ptr<rip::XmlEnv> i_env;
    mutable QMutex i_lockShown;
    QStringList i_warnings;
    QStringList i_advice;
};
