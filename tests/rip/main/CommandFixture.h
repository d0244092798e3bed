#pragma once

// The surroundings of the job commands and their conditions in the tests: the job stores of
// StoreTest, a job list over the colour jobs with an execution table for the roll printer,
// the main window reduced to the method it shows and what it said, and helpers that spool,
// select, group and open jobs in the editor.

#include "rip/dir/StoreTestSupport.h"

#include "rip/adjust/AdjustControlers.h"
#include "rip/db/AbDeviceProfileControler.h"
#include "rip/db/CmykProfileControler.h"
#include "rip/db/RgbProfileControler.h"
#include "rip/dir/DirClasses.h"
#include "rip/editor/AbJobEditor.h"
#include "rip/editor/EditorControler.h"
#include "rip/instance/ClassUtil.h"
#include "rip/instance/IfMainWindow.h"
#include "rip/instance/MainWindow.h"
#include "rip/literal/JobStatLiteral.h"
#include "rip/main/MainCommandRegistry.h"
#include "rip/main/command/JobRunCommands.h"
#include "rip/main/command/JobRunStarter.h"
#include "rip/main/enabler/SelectionWalk.h"
#include "rip/main/table/AbJobTableModel.h"
#include "rip/main/table/IfJobTablerRoot.h"
#include "rip/main/table/JobInfo.h"
#include "rip/properties/PositionJob.h"
#include "rip/properties/PropAppValue.h"
#include "rip/properties/XmlPrint.h"
#include "tovra/main/table/JobTabler.h"

#include <gtest/gtest.h>

#include <QTableView>

#include <memory>

namespace commandtest {

using rip::JobStatLiteral;
using storetest::ROLL;

inline QString L(const char* s)
{
    return QString::fromLatin1(s);
}

class QuietRoot final : public rip::IfJobTablerRoot
{
public:
    void updateJobCount() override {}
    void setProgressView(int printerNo, const QDateTime& key) override { shown.append({printerNo, key}); }
    void clearProgressView(int printerNo) override { cleared.append(printerNo); }
    void reportExecJobCountChanged(int) override {}
    int getProgress() const override { return 0; }
    void setProgress(int) override {}
    QWidget* getGuidance() const override { return nullptr; }

    QList<QPair<int, QDateTime>> shown;
    QList<int> cleared;
};

// The main window as the conditions read it: only the method shown in the job list matters.
class MethodWindow final : public rip::IfMainWindow
{
public:
    void showAdvice(const QString& text) override { said.append(text); }
    void showInfo(const QString&) override {}
    void showQuietInfo(const QString&) override {}
    void showWarning(const QString& text) override { said.append(text); }
    void startProgress() override {}
    void stopProgress() override {}
    void clearProgress() override { progress.append(0); }
    void setProgress(qint32 percent) override { progress.append(percent); }
    qint32 getProgress() const override { return progress.isEmpty() ? 0 : progress.last(); }
    bool isProgressIndeterminate() const override { return false; }
    void setWindowEnabled(bool enabled) override { enabledStates.append(enabled); }
    qint32 getMethod() const override { return method; }
    int method = 0;
    QList<QString> said; // warnings and advices, in order
    QList<qint32> progress;
    QList<bool> enabledStates;
};

// The start methods the run commands call, in order: "method job-or-layout copies" (or,
// with a list of its own, "start method" among the other steps written there).
class StartRecorder
{
public:
    explicit StartRecorder(bool answer = true, QStringList* steps = nullptr)
    {
        rip::JobRunStarter::setRecorder([this, answer, steps](const QString& method, const rip::JobRunStarter::Job& job,
                                                              const rip::JobRunStarter::Layout& layout, int copies) {
            calls.append(QStringLiteral("%1 %2 %3 %4")
                             .arg(method, job ? job->getSubDir() : L("-"), layout ? L("layout") : L("-"))
                             .arg(copies));
            if (steps)
                steps->append(L("start ") + method);
            return answer;
        });
    }
    ~StartRecorder() { rip::JobRunStarter::setRecorder({}); }
    QStringList calls;
};

template <class T>
std::unique_ptr<cmn::IfActionCommand> command()
{
    return std::make_unique<T>();
}

// The eight RIP, print and cut commands of the Job menu.
struct RunCommand
{
    const char* name;
    std::unique_ptr<cmn::IfActionCommand> (*make)();
};

inline const QList<RunCommand>& runCommands()
{
    static const QList<RunCommand> all{
        {"RIP", &command<rip::CmdJobRIP>},
        {"RIP then print", &command<rip::CmdJobRIP_Prn>},
        {"RIP, print and cut", &command<rip::CmdJobRIP_Prn_Cut>},
        {"simultaneous RIP and print", &command<rip::CmdJobRIPnPrn>},
        {"simultaneous RIP, print and cut", &command<rip::CmdJobRIPnPrn_Cut>},
        {"print", &command<rip::CmdJobPrn>},
        {"print and cut", &command<rip::CmdJobPrn_Cut>},
        {"cut", &command<rip::CmdJobCut>},
    };
    return all;
}

// The device profiles of the roll printer: installed when their file is in the folder.
class FolderProfiles final : public rip::AbDeviceProfileControler
{
};

// The open job editor as the conditions read it: the documents it is given.
class HeldEditor final : public rip::AbJobEditor
{
public:
    std::shared_ptr<rip::XmlLayout> getEditingLayoutParam() const override { return layout; }
    std::shared_ptr<rip::XmlPrint> getEditingPrintParam() const override { return print; }
    QList<std::shared_ptr<rip::XmlEdit>> getEditingAllEditParams() const override { return edits; }

    std::shared_ptr<rip::XmlLayout> layout;
    std::shared_ptr<rip::XmlPrint> print;
    QList<std::shared_ptr<rip::XmlEdit>> edits;
};

class CommandFixture : public storetest::StoreTest
{
public:
    void SetUp() override
    {
        StoreTest::SetUp();
        rip::DirClasses::registerClasses();
        rip::PropAppValue::disposeInstance();
        rip::EditorControler::disposeInstance();
        rip::MainWindow::setIfMainWindow(&window);
        rip::SelectionWalk::setTablerSource([this] { return tabler.get(); });
        // As at start-up: the information windows find the selection through the shell.
        rip::MainCommandRegistry::registerShellClasses();
    }

    void TearDown() override
    {
        if (i_runnable) {
            rip::ClassUtil::setDeviceProfileControlerSources({}, {}, {}, {});
            rip::RgbProfileControler::getInstance().setProfiles({});
            rip::CmykProfileControler::getInstance().setProfiles({});
            rip::DeviceAdjustControlers::disposeInstance();
            rip::CutControlers::disposeInstance();
        }
        rip::SelectionWalk::setTablerSource({});
        rip::MainWindow::setIfMainWindow(nullptr);
        tabler.reset();
        rip::EditorControler::disposeInstance();
        heldEditor.reset();
        rip::PropAppValue::disposeInstance();
        StoreTest::TearDown();
    }

    rip::ClDirControler& cl() { return *rip::ClDirControler::getInstance(); }

    // A spooled job standing by in the colour list.
    QString newJob(const QString& name, int pages = 1)
    {
        const QString key = create(cl(), outsideFile(name), true);
        EXPECT_FALSE(key.isEmpty());
        addPreviews(*cl().getJobDir(key), pages);
        cl().setJobStatus(key, JobStatLiteral::IDX_JOB_STANDBY);
        if (tabler) {
            EXPECT_TRUE(tabler->addJob(*cl().getJobDir(key)));
        }
        return key;
    }

    // From now on new jobs pass every print setting of the roll printer: their input profiles,
    // device profile, device adjustment set and the cut set CUT_SET exist.
    void readyToRun()
    {
        i_runnable = true;
        const QString folder = path(L("profiles"));
        for (const char* name : {"sRGB.icc", "CMYK.icc", "Device.icc"})
            ASSERT_TRUE(write(folder + QLatin1Char('/') + L(name), "icc"));
        rip::RgbProfileControler::getInstance().setProfiles({{3, L("sRGB.icc")}});
        rip::RgbProfileControler::getInstance().setProfileFolder(folder);
        rip::CmykProfileControler::getInstance().setProfiles({{5, L("CMYK.icc")}});
        rip::CmykProfileControler::getInstance().setProfileFolder(folder);
        deviceProfiles.setProfileFolder(folder);
        rip::ClassUtil::setDeviceProfileControlerSources(
            [this](qint32) -> rip::AbDeviceProfileControler* { return &deviceProfiles; },
            [this](qint32) -> rip::AbDeviceProfileControler* { return &deviceProfiles; }, {}, {});
        condition().getEditParam()->setRgbProfile(3, L("sRGB.icc"));
        condition().getEditParam()->setCmykProfile(5, L("CMYK.icc"));
        condition().getPrintParam()->setDeviceProfile(12, L("Device.icc"));
        condition().getPrintParam()->setDeviceAdjustSet(L("Standard"));
        rip::DeviceAdjustControlers::disposeInstance();
        rip::CutControlers::disposeInstance();
        rip::DeviceAdjustControler* adjust = rip::DeviceAdjustControlers::getInstance().getControler(ROLL);
        rip::CutControler* cut = rip::CutControlers::getInstance().getControler(ROLL);
        ASSERT_TRUE(adjust && cut);
        ASSERT_TRUE(write(adjust->getPropertyPath(L("Standard")), ""));
        ASSERT_TRUE(write(cut->getPropertyPath(L(CUT_SET)), ""));
    }

    // Changes the job's edit document and saves it.
    void editJob(const QString& key, const std::function<void(rip::XmlEdit&)>& change)
    {
        const std::shared_ptr<rip::JobDir> job = cl().getJobDir(key);
        change(*job->getEditParam());
        ASSERT_TRUE(job->saveEditParam());
    }

    // The layout document of the job (changes to it are seen by the commands).
    std::shared_ptr<rip::XmlLayout> layoutOf(const QString& key)
    {
        return cl().getLayoutDir(cl().getJobDir(key)->getLayoutDir())->getLayoutParam();
    }

    static constexpr const char* CUT_SET = "Contour";

    void makeTabler()
    {
        tabler = std::make_unique<tovra::JobTabler>(&root, &list, QMap<int, QTableView*>{{ROLL, &exec}});
        tabler->setActiveTable(&list);
        tabler->setListModel(window.method);
    }

    // Selects the rows of the jobs in the active table.
    void select(const QStringList& jobs)
    {
        QTableView* table = tabler->getActiveTable();
        table->clearSelection();
        table->setSelectionMode(QAbstractItemView::MultiSelection);
        rip::AbJobTableModel* model = tabler->getActiveTableModel();
        for (int row = 0; row < model->getRowCount(); ++row) {
            if (jobs.contains(model->getJob(row)->getSubDir()))
                table->selectRow(row);
        }
        ASSERT_EQ(rip::SelectionWalk::getSelectedRows().size(), jobs.size());
    }

    // Joins the jobs into the first one's layout.
    void group(const QStringList& jobs, int kind)
    {
        groupJobs(cl(), jobs, kind);
    }

    // A job editor is open (holding nothing until edit).
    void openEditor()
    {
        if (!heldEditor)
            heldEditor = std::make_unique<HeldEditor>();
        rip::EditorControler::getInstance().i_edtrJob = heldEditor.get();
    }

    // The editor holds the job (and the layout document, when given).
    void edit(const QString& top, std::shared_ptr<rip::XmlLayout> layout)
    {
        openEditor();
        heldEditor->edits = {cl().getJobDir(top)->getEditParam()};
        heldEditor->layout = std::move(layout);
        rip::EditorControler::getInstance().addEditingJob(top);
    }

    void setFeature(const char* key, bool on) { rollModel->set(L(key), on); }

    // How many advice lines were shown since the mark.
    QList<QString> advicesSince(qsizetype mark) const
    {
        QList<QString> texts;
        const auto shown = presenter->shown();
        for (qsizetype i = mark; i < shown.size(); ++i)
            texts.append(shown.at(i).text);
        return texts;
    }

    QString textOf(const char* key) const
    {
        const QString text = rip::MsgLocalizer::getInstance().getString(L(key));
        return text.left(text.indexOf(QLatin1Char('{')));
    }

    QuietRoot root;
    MethodWindow window;
    QTableView list;
    QTableView exec;
    std::unique_ptr<tovra::JobTabler> tabler;
    std::unique_ptr<HeldEditor> heldEditor;
    FolderProfiles deviceProfiles;

private:
    bool i_runnable = false;
};

} // namespace commandtest
