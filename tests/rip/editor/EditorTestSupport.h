#pragma once

// The surroundings of the job editor in the tests: the job stores and printers of StoreTest
// (a roll printer and a flatbed printer), the editor controller and the printer-status
// registry made afresh, a status controller per printer that the test steers, editor classes
// registered under the composed names and a job tabler that records what it was told.

#include "rip/dir/StoreTestSupport.h"

#include "rip/db/AbDeviceProfileControler.h"
#include "rip/db/DbRecords.h"
#include "rip/db/DeviceProfile.h"
#include "rip/db/SpecialInksetItem.h"
#include "rip/dir/DirClasses.h"
#include "rip/editor/AbJobEditor.h"
#include "rip/editor/EditorControler.h"
#include "rip/instance/ClassUtil.h"
#include "rip/literal/JobStatLiteral.h"
#include "rip/printer/AbPrnStat.h"
#include "rip/printer/AbPrnStatControler.h"
#include "rip/printer/PrnStatControlers.h"
#include "rip/properties/AbPropPrnSetup.h"

#include <QMap>

#include <functional>

#include <memory>

namespace editortest {

using storetest::ROLL;
using jobdocs::FLAT;

inline QString L(const char* s)
{
    return QString::fromLatin1(s);
}

// A printer's status as the test sets it: the reading answers the record or none; the media
// events are counted.
class SteeredStat final : public rip::AbPrnStatControler
{
public:
    class Status final : public rip::AbPrnStat
    {
    public:
        explicit Status(rip::AbPrnStatControler& c) : rip::AbPrnStat(c) {}
    };

    qint32 getValidInktype(qint32) override { return 0; }
    qint32 getValidColorset(qint32) override { return 0; }
    bool initPort() override { return true; }
    rip::AbPrnStat* getRefreshStatus(QWidget*) override { return reading.get(); }
    void fireMediaStatusChanged() override { ++mediaEvents; }
    void addPrnStatListener(rip::IfPrnStatListener* l) override
    {
        rip::AbPrnStatControler::addPrnStatListener(l);
        if (onListener)
            onListener(QStringLiteral("add"));
    }
    void removePrnStatListener(rip::IfPrnStatListener* l) override
    {
        rip::AbPrnStatControler::removePrnStatListener(l);
        if (onListener)
            onListener(QStringLiteral("remove"));
    }

    void setSetup(std::shared_ptr<rip::AbPropPrnSetup> s) { i_propSetup = std::move(s); }
    // The printer reports media of that width (mm).
    void reportWidth(qint64 mm)
    {
        reading = std::make_shared<Status>(*this);
        reading->notifyMediaStatus(mm, -1, 0.0f, 1, 0, 0, 0, 0);
    }

    std::shared_ptr<rip::AbPrnStat> reading;
    int mediaEvents = 0;
    // Told of every registration and removal of a status listener.
    std::function<void(const QString&)> onListener;
};

// The editor as the controller reaches it, without a window.
class BareEditor final : public rip::AbJobEditor
{
public:
    BareEditor(const QString& layout, const QStringList& jobs, QString className)
        : rip::AbJobEditor(layout, jobs), name(std::move(className))
    {
    }
    QString name;
};

// A device profile whose special ink set 3 holds the two clear inks, and set 4 one white ink.
class ClearInkProfiles final : public rip::AbDeviceProfileControler
{
public:
    static constexpr qint32 CODE = 7;
    static constexpr qint32 INKSET = 3;
    // A set of one special ink that is not clear.
    static constexpr qint32 INKSET_WHITE = 4;
    static constexpr const char* NAME = "Clear.icc";

    ClearInkProfiles()
    {
        auto profile = std::make_shared<rip::DeviceProfile>();
        profile->setCode(CODE);
        rip::DbRecords rows;
        rows.addRecord();
        rows.set("DeviceProfileName", L(NAME));
        profile->setRecord(rows.getRecord());
        const rip::SpecialInksetItem::Inks inks{std::make_shared<cmn::NameItem>(136, L("Clear")),
                                                std::make_shared<cmn::NameItem>(137, L("Clear 2"))};
        const rip::SpecialInksetItem::Inks white{std::make_shared<cmn::NameItem>(135, L("White"))};
        profile->setSpecialInksets({std::make_shared<rip::SpecialInksetItem>(INKSET, L("Clear"), inks),
                                    std::make_shared<rip::SpecialInksetItem>(INKSET_WHITE, L("White"), white)});
        setDeviceProfiles({{CODE, profile}});
    }
};

// Records the rows it was asked to redraw, with the job's status at that moment.
class RecordingTabler final : public rip::IfJobTabler
{
public:
    void removeListJob(rip::JobDir&) override {}
    void changeJobStatus(rip::JobDir& job) override { changed.append(job.getSubDir()); }
    QStringList changed;
};

class EditorTest : public storetest::StoreTest
{
protected:
    void SetUp() override
    {
        StoreTest::SetUp();
        rip::DirClasses::registerClasses();
        rip::EditorControler::disposeInstance();
        for (int n : {ROLL, FLAT})
            stats.insert(n, std::make_shared<SteeredStat>());
        stats[ROLL]->setSetup(setup);
        rip::PrnStatControlers::disposeInstance();
        rip::PrnStatControlers::setControlerFactory(
            [this](int n) -> std::shared_ptr<rip::AbPrnStatControler> { return stats.value(n); });
        // Model codes as the printers' records give them to the class names.
        rip::ClassUtil::setPrinterKeySource([](qint32 n) -> std::optional<rip::ClassUtil::PrinterKeys> {
            if (n == ROLL)
                return rip::ClassUtil::PrinterKeys{true, L("0104"), L("01"), L("Roll 1")};
            if (n == FLAT)
                return rip::ClassUtil::PrinterKeys{false, L("0302"), L("01"), L("Flat 2")};
            return std::nullopt;
        });
        for (const char* name : EDITORS)
            registerEditor(L(name));
        tabler = std::make_shared<RecordingTabler>();
        rip::AbDirControler::setJobTabler(tabler);
    }

    void TearDown() override
    {
        rip::EditorControler::getInstance().i_edtrJob = nullptr;
        editors.clear();
        for (const char* name : EDITORS)
            rip::ClassUtil::unregisterClass(L(name));
        rip::ClassUtil::setPrinterKeySource({});
        rip::PrnStatControlers::disposeInstance();
        rip::PrnStatControlers::setControlerFactory({});
        rip::EditorControler::disposeInstance();
        StoreTest::TearDown();
    }

    static constexpr const char* EDITORS[] = {"zorvik.rip.editor.ClEditor030201", "zorvik.rip.editor.ApEditor010401",
                                              "zorvik.rip.editor.ClEditor010401"};

    void registerEditor(const QString& name)
    {
        using rip::ClassUtil;
        ClassUtil::registerWindowFactory<rip::AbJobEditor, QString>(
            name, ClassUtil::WindowFactory<rip::AbJobEditor, QString>(
                      [this, name](QString layout) { return keep(new BareEditor(layout, {}, name)); }));
        ClassUtil::registerWindowFactory<rip::AbJobEditor, QString, QStringList>(
            name, ClassUtil::WindowFactory<rip::AbJobEditor, QString, QStringList>(
                      [this, name](QString layout, QStringList jobs) { return keep(new BareEditor(layout, jobs, name)); }));
    }

    rip::AbJobEditor* keep(BareEditor* editor)
    {
        editors.emplace_back(editor);
        return editor;
    }

    static rip::EditorControler& controler() { return rip::EditorControler::getInstance(); }
    rip::ClDirControler& cl() { return *rip::ClDirControler::getInstance(); }

    // A standby colour job with its previews; the key (its own layout has the same key).
    QString newJob(const QString& name, int pages = 1)
    {
        const QString key = create(cl(), outsideFile(name));
        EXPECT_FALSE(key.isEmpty());
        addPreviews(*cl().getJobDir(key), pages);
        cl().setJobStatus(key, rip::JobStatLiteral::IDX_JOB_STANDBY);
        return key;
    }

    // Binds the controller and opens the editor on the layout of the first job with the others
    // appended.
    BareEditor* open(int printerNo, qint32 method, const QStringList& jobs)
    {
        controler().setMethod(method);
        controler().setPrinterNo(printerNo);
        const QString layout = cl().getJobDir(jobs.first())->getLayoutDir();
        if (jobs.size() == 1)
            controler().createJobEditor(layout);
        else
            controler().createJobEditor(layout, jobs.mid(1));
        return static_cast<BareEditor*>(controler().getJobEditor());
    }

    QMap<int, std::shared_ptr<SteeredStat>> stats;
    std::shared_ptr<RecordingTabler> tabler;
    std::vector<std::unique_ptr<rip::AbJobEditor>> editors;
};

} // namespace editortest
