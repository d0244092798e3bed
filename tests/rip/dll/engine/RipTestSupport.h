#pragma once

// The RIP operations against real documents: a layout of printer 1 whose documents are held in
// memory (the location tests' surroundings), its job folders under the installation's job root
// with their input files, the device profile of the build's profile folder at a low resolution
// with a white-and-clear special ink set, and the engine of the engine folder.

#include "EngineBindingSupport.h"

#include "rip/db/DbRecords.h"
#include "rip/db/DeviceProfile.h"
#include "rip/dll/KivRip.h"
#include "rip/properties/CutInfo.h"
#include "rip/properties/location/LocationTestSupport.h"
#include "rip/properties/LocationPages.h"
#include "rip/properties/XmlSpool.h"

namespace enginebinding {

inline const QString DEVICE_ICC = QStringLiteral("RS1300_Banner_720x1440_v3.icc");
// The RIP resolution of the tests' device profile: a point is a dot.
inline constexpr qint32 RIP_DPI = 72;
inline constexpr double MM_PER_POINT = 25.4 / 72.0;
inline constexpr qint32 WHITE_CLEAR_SET = 7;
inline constexpr qint32 CLEAR = 136;

class RipTest : public EngineBinding<loctest::LocationTest>
{
protected:
    void SetUp() override
    {
        EngineBinding<loctest::LocationTest>::SetUp();
        setResolution(RIP_DPI);
    }

    // The resolution of the device profile the layouts print with.
    void setResolution(qint32 dpi)
    {
        auto profile = std::make_shared<rip::DeviceProfile>();
        profile->setCode(loctest::GLOSSY);
        rip::DbRecords rows;
        rows.addRecord();
        rows.set("DeviceProfileName", DEVICE_ICC);
        rows.set("ScanResolution", dpi);
        rows.set("FeedResolution", dpi);
        profile->setRecord(rows.getRecord());
        const auto ink = [](qint32 code, const char* name) { return std::make_shared<cmn::NameItem>(code, QString::fromLatin1(name)); };
        profile->setSpecialInksets({std::make_shared<rip::SpecialInksetItem>(
            WHITE_CLEAR_SET, QStringLiteral("White Clear"),
            QList<std::shared_ptr<cmn::NameItem>>{ink(loctest::WHITE, "White"), ink(CLEAR, "Clear")})});
        profiles.setDeviceProfiles({{loctest::GLOSSY, profile}});
    }

    // A one-job layout of a page of w x h points whose job "J1" has the input file; the job's
    // image is the page at 100 %.
    std::shared_ptr<rip::LayoutDir> ripLayout(const QByteArray& input, double w, double h,
                                              const std::function<void(rip::XmlEdit&)>& edit = {},
                                              const std::function<void(rip::XmlPrint&)>& print = {}, int method = 0,
                                              const QString& job = QStringLiteral("J1"), const cmn::PtDouble& offset = {})
    {
        loctest::Job j(job, offset, QSize(0, 0), {1});
        j.edit = [&](rip::XmlEdit& e) {
            e.setScale(loctest::shared(cmn::DimDouble(w * MM_PER_POINT, h * MM_PER_POINT)));
            if (edit)
                edit(e);
        };
        auto dir = layout({j}, {}, [&](rip::XmlPrint& p) {
            p.setDeviceProfile(loctest::GLOSSY, DEVICE_ICC);
            if (print)
                print(p);
        }, rip::XmlLayout::IDX_DUPLEX_PRINT_OFF, method);
        setJobDir(dirs[method]->getJobDir(job)->getDir());
        i_sInput = writeInput(QStringLiteral("in.ps"), input);
        return dir;
    }

    // A job of two tiles side by side, 72 x 72 points each, of a 144 x 72 point page whose right
    // half (column 1) is cyan and left half (column 2) magenta; column 2 is placed 100 mm across.
    std::shared_ptr<rip::LayoutDir> tiledLayout(const QString& job)
    {
        const QByteArray page = enginetest::postScript(144, 72, {QStringLiteral("0 1 0 0 setcmykcolor 0 0 72 72 rectfill "
                                                                                "1 0 0 0 setcmykcolor 72 0 72 72 rectfill")});
        auto dir = ripLayout(page, 144, 72, [](rip::XmlEdit& e) {
            e.setTiling(true);
            e.setTileScanDivision(2);
            e.setTileFeedDivision(1);
            auto columns = loctest::shared(rip::XmlEdit::DoubleArray(rip::XmlEdit::MAX_TILE_DIV));
            (*columns)[0] = 72 * MM_PER_POINT;
            (*columns)[1] = 72 * MM_PER_POINT;
            auto rows = loctest::shared(rip::XmlEdit::DoubleArray(rip::XmlEdit::MAX_TILE_DIV));
            (*rows)[0] = 72 * MM_PER_POINT;
            e.setTileScanPositions(columns);
            e.setTileFeedPositions(rows);
            e.setTileWorkSize(loctest::shared(cmn::RectDouble(0.0, 0.0, 144 * MM_PER_POINT, 72 * MM_PER_POINT)));
            e.setTileRotates(loctest::shared(rip::XmlEdit::TileRotateTable{{0}, {0}}));
        }, {}, 0, job);
        rip::PositionJob& position = dir->getLayoutParam()->getPosition(0);
        position.addTile(QPoint(1, 1), cmn::PtDouble(0.0, 0.0));
        position.addTile(QPoint(2, 1), cmn::PtDouble(100.0, 0.0));
        return dir;
    }

    rip::XmlSpool spool() const
    {
        rip::XmlSpool s;
        s.setDefaults();
        s.setSpooled(1);
        return s;
    }

    std::unique_ptr<rip::KivRip> binding()
    {
        auto b = std::make_unique<rip::KivRip>(i_sInput, jobDir(), workDir(), i_log.logger, models.printer);
        start(*b);
        return b;
    }

    // colorRip of the layout's first job, as the colour RIP request calls it.
    int colorRip(rip::KivRip& b, rip::LayoutDir& dir, qint32 cutMode = 0)
    {
        std::shared_ptr<rip::JobDir> job = dirs[dir.getMethod()]->getJobDir(dir.getLayoutParam()->getPosition(0).getSubDir());
        auto pages = dir.createLocationPages();
        rip::CutInfo cut(job, pages, cutMode);
        const rip::XmlSpool s = spool();
        return b.colorRip(*i_env, s, *job->getRipInfo(), *dir.getLayoutParam(), *dir.getPrintParam(), *job->getEditParam(),
                          *pages, cut);
    }

    rip::XmlRip& ripInfo(const QString& job = QStringLiteral("J1"), int method = 0)
    {
        return *dirs[method]->getJobDir(job)->getRipInfo();
    }

    QString i_sInput;
};

} // namespace enginebinding
