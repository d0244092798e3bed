// Damaged and absurd job documents on the workstation's own road: the main window on a
// temporary installation with one printer on the printer simulator, the real editor window,
// RIP engine and printer, and the program's own message presenter, so that every message is a
// line in a guidance pane and a box would show as one. A control job is spooled first; each row
// then spools a job, damages its documents on disk (some while the workstation is stopped),
// and takes it through Job > Edit, the editor's OK and Job > RIP and print. The workstation
// stays up, the job is refused with its message (or goes to the error folder), the control
// job's files and a folder outside the installation stay as they were, and the control job
// prints after it.

#include "tovra/InstallationFixture.h"

#include "rip/action/ActionMapper.h"
#include "rip/adjust/ColorReplaceControler.h"
#include "rip/adjust/AdjustControlers.h"
#include "rip/adjust/ClColorAdjustControler.h"
#include "cmn/lang/STRING.h"
#include "cmn/action/ObservableAction.h"
#include "cmn/logging/Handler.h"
#include "cmn/logging/Logger.h"
#include "cmn/logging/LogRecord.h"
#include "cmn/widgets/GuidancePane.h"
#include "rip/db/ClProfileControler.h"
#include "rip/db/ClProfileControlers.h"
#include "rip/db/DeviceProfile.h"
#include "rip/db/SpecialInksetItem.h"
#include "rip/dir/ClDirControler.h"
#include "rip/dir/JobDir.h"
#include "rip/dir/LayoutDir.h"
#include "rip/dir/VxDirControler.h"
#include "rip/editor/AbJobEditor.h"
#include "rip/editor/EditorControler.h"
#include "rip/editor/color/replace/ReplaceGroup.h"
#include "rip/editor/color/replace/ReplaceWorker.h"
#include "rip/epilogue/Epilogue.h"
#include "rip/job/JobClasses.h"
#include "rip/job/JobControler.h"
#include "rip/job/KivJobBuilder.h"
#include "rip/job/KivJobChanneler.h"
#include "rip/literal/ActionLiteral.h"
#include "rip/literal/JobStatLiteral.h"
#include "rip/literal/MethodLiteral.h"
#include "rip/literal/OutPortLiteral.h"
#include "rip/localize/MsgLocalizer.h"
#include "rip/logging/ProgramLoggers.h"
#include "rip/main/AbMainWindowActions.h"
#include "rip/main/command/CommandWorker.h"
#include "rip/main/table/AbJobTableModel.h"
#include "rip/main/table/AbJobTabler.h"
#include "rip/main/table/JobInfo.h"
#include "rip/model/PrinterEnv.h"
#include "rip/notification/GuiMsgPresenter.h"
#include "rip/properties/AbPropCurve.h"
#include "rip/properties/AbPropOutPort.h"
#include "rip/properties/CurveCodec.h"
#include "rip/properties/PropColorReplace.h"
#include "rip/properties/XmlEdit.h"
#include "rip/properties/XmlLayout.h"
#include "rip/properties/XmlPrint.h"
#include "rip/ui/ChooserDriver.h"
#include "support/GuidanceText.h"
#include "support/SimulatedPrinter.h"
#include "tovra/DemoInstallation.h"
#include "tovra/main/ZorvikMainWindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCryptographicHash>
#include <QDirIterator>
#include <QDropEvent>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QHash>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QUrl>

#include <functional>
#include <limits>

namespace {

using rip::JobStatLiteral;
using tovratest::L;

constexpr const char* USB_NAME = "SIM-RT1620C";

// Every file below a folder with its bytes' hash.
QMap<QString, QByteArray> filesOf(const QString& folder)
{
    QMap<QString, QByteArray> out;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        out.insert(file.mid(folder.size()), QCryptographicHash::hash(testsupport::readFile(file), QCryptographicHash::Sha1));
    }
    return out;
}

// The longest part of a message's text without a placeholder: what every form of it shows.
QString head(const char* key)
{
    QString longest;
    for (const QString& part : rip::MsgLocalizer::getInstance().getString(L(key)).split(QRegularExpression(QStringLiteral("\\{[^}]*\\}"))))
        if (part.size() > longest.size())
            longest = part;
    return longest;
}

// A document and its backup copy both replaced by what the edit makes of their text.
void rewrite(const QString& path, const std::function<QByteArray(const QByteArray&)>& edit)
{
    for (const QString& file : {path, path + QStringLiteral(".bak")}) {
        const QByteArray bytes = testsupport::readFile(file);
        ASSERT_FALSE(bytes.isEmpty()) << file.toStdString();
        ASSERT_TRUE(testsupport::writeFile(file, edit(bytes))) << file.toStdString();
    }
}

// The messages of the records a logger passes on.
class LogLines final : public cmn::Handler
{
public:
    void publish(const cmn::LogRecord& record) override
    {
        QMutexLocker guard(&i_lock);
        i_text += record.getMessage() + QLatin1Char('\n');
    }
    void flush() override {}
    void close() override {}
    QString text() const
    {
        QMutexLocker guard(&i_lock);
        return i_text;
    }

private:
    mutable QMutex i_lock;
    QString i_text;
};

// A value no widget lets through, and the words it is refused with; the change of the
// layout's print document, where the value lies there.
struct Absurd
{
    const char* what;
    std::function<void(rip::XmlEdit&)> change;
    QString refusal;
    std::function<void(rip::XmlPrint&)> print = {};
};

class DamagedJobDocumentsTest : public tovratest::InstallationTest
{
public:
    void SetUp() override
    {
        InstallationTest::SetUp();
        rip::Epilogue::setEndHook([](bool) {});
        qputenv("TOVRA_DEVICE_DIR", QFile::encodeName(i_dir.filePath(QStringLiteral("devices"))));
        enablePorts();
        addSimulatedPrinter(i_sim, L(tovra::DemoInstallation::MODEL_CODE) + L(tovra::DemoInstallation::MODEL_SUB_CODE),
                            L(USB_NAME));
        if (HasFatalFailure())
            return;
        linkEngine();
        i_env->setJobRootDirectory(i_root + QStringLiteral("/Jobs"));
        rip::AppStat::getInstance().setCoreDesc(QStringLiteral("Kiv"));
        rip::JobClasses::registerClasses();
        tovra::TovraClasses::installBindings();
        // The program's own presenter: messages are lines in the guidance panes.
        rip::MsgIssue::setPresenter(std::make_shared<rip::GuiMsgPresenter>());
        // The application log as its file would hold it.
        const std::shared_ptr<cmn::Logger> app = rip::AppLogger::getLogger();
        i_appLevel = app->getLevel();
        app->setLevel(cmn::Level::INFO);
        app->addHandler(i_appLog);
        // A folder beside the installation that nothing may touch.
        i_sSentinel = i_dir.filePath(QStringLiteral("sentinel"));
        ASSERT_TRUE(testsupport::writeFile(i_sSentinel + QStringLiteral("/keep.txt"), "kept\n"));
        i_sentinel = filesOf(i_sSentinel);
        // Only questions are boxes: they are answered (No, unless a step expects Yes); any
        // other box that waits for a click is a fault of its own, noted and closed.
        QObject::connect(&i_boxWatch, &QTimer::timeout, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            if (QAbstractButton* yes = box->button(QMessageBox::Yes)) {
                i_questions.append(box->text());
                (i_bYes ? yes : box->button(QMessageBox::No))->click();
                return;
            }
            i_boxes.append(box->text());
            box->reject();
        });
        i_boxWatch.start(50);
        startWorkstation();

        i_sControl = spool(QStringLiteral("control.ps"));
        ASSERT_FALSE(i_sControl.isEmpty());
        i_control = filesOfJob(i_sControl);
    }

    void TearDown() override
    {
        i_boxWatch.stop();
        stopWorkstation();
        rip::AppLogger::getLogger()->removeHandler(i_appLog);
        rip::AppLogger::getLogger()->setLevel(i_appLevel);
        rip::ClDirControler::disposeInstance();
        rip::VxDirControler::disposeInstance();
        disposeSingletons();
        i_sim.stop();
        qunsetenv("TOVRA_DEVICE_DIR");
        rip::Epilogue::setEndHook({});
        EXPECT_EQ(filesOf(i_sSentinel), i_sentinel) << "a folder outside the installation changed";
        EXPECT_TRUE(i_boxes.isEmpty()) << i_boxes.join(QStringLiteral(" | ")).toStdString();
        InstallationTest::TearDown();
    }

    // The workstation as the program starts it: the main window lists the job folders.
    void startWorkstation()
    {
        rip::EditorControler::disposeInstance();
        rip::KivJobBuilder::disposeInstance();
        i_window = new tovra::ZorvikMainWindow(QStringLiteral("Zorvik"));
        i_window->build();
        i_window->show();
    }

    // The workstation's end as far as the job road goes: jobs cancelled, workers joined, the
    // window and the cached job folders gone.
    void stopWorkstation()
    {
        if (!i_window)
            return;
        // A command's worker acts on the window until it ends, and may begin after the command
        // returned: the window stands until every worker has ended.
        (void)QTest::qWaitFor([] { return rip::CommandWorker::running() == 0; }, 30000);
        rip::JobControler::getInstance().cancelAllJobs();
        (void)QTest::qWaitFor([] { return rip::JobControler::getInstance().getExecutingJobCount() == 0; }, 30000);
        rip::KivJobChanneler::disposeInstance();
        delete i_window;
        i_window = nullptr;
        rip::KivJobBuilder::disposeInstance();
        rip::EditorControler::disposeInstance();
        rip::ClDirControler::disposeInstance();
    }

    void restartWorkstation()
    {
        stopWorkstation();
        startWorkstation();
    }

    rip::AbJobTableModel& list() const { return *i_window->getTabler()->getListModel(rip::MethodLiteral::IDX_COLOR); }
    static rip::ClDirControler& store() { return *rip::ClDirControler::getInstance(); }
    std::shared_ptr<rip::JobDir> job(const QString& key) const { return store().getJobDir(key); }

    int rowOf(const QString& key) const { return list().getJobIndex(key); }
    QString statusOf(const QString& key) const
    {
        const int row = rowOf(key);
        return row < 0 ? QString() : list().getJob(row)->getString(L(rip::JobInfo::STAT));
    }
    bool waitForStatus(const QString& key, qint32 status, int ms = 60000) const
    {
        return QTest::qWaitFor([&] {
            return rip::JobControler::getInstance().getExecutingJobCount() == 0
                   && statusOf(key) == JobStatLiteral::getStatusName(status);
        }, ms);
    }

    // Drops the file on the job list as a file manager does, confirms the input dialog with the
    // colour method and waits until its job is ready; its key ("" when it never was).
    QString spool(const QString& name)
    {
        const QString file = i_root + QStringLiteral("/Input/") + name;
        EXPECT_TRUE(testsupport::writeFile(file, "%!PS-Adobe-3.0\n%%BoundingBox: 0 0 72 36\n"
                                                 "<< /PageSize [72 36] >> setpagedevice\n"
                                                 "1 0 0 0 setcmykcolor 0 0 72 36 rectfill\nshowpage\n"));
        const QStringList before = store().getJobKeySet();
        choosertest::whenShown([](rip::FileChooser* chooser) { choosertest::approve(chooser); });
        QTableView* table = i_window->getListTable();
        QMimeData mime;
        mime.setUrls({QUrl::fromLocalFile(file)});
        const QPointF at = table->viewport()->rect().center();
        QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(table->viewport(), &enter);
        QDropEvent drop(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(table->viewport(), &drop);
        QString key;
        const bool ready = QTest::qWaitFor([&] {
            for (const QString& k : store().getJobKeySet())
                if (!before.contains(k))
                    key = k;
            return !key.isEmpty() && rowOf(key) >= 0 && rip::JobControler::getInstance().getExecutingJobCount() == 0
                   && statusOf(key) == JobStatLiteral::getStatusName(JobStatLiteral::IDX_JOB_STANDBY);
        }, 60000);
        EXPECT_TRUE(ready) << name.toStdString() << ": " << guidance().toStdString();
        return ready ? key : QString();
    }

    // The files of a job: its folder and its layout's.
    QMap<QString, QByteArray> filesOfJob(const QString& key)
    {
        const std::shared_ptr<rip::JobDir> j = job(key);
        const std::shared_ptr<rip::LayoutDir> layout = j ? store().getLayoutDir(j->getLayoutDir()) : nullptr;
        if (!j || !layout) {
            ADD_FAILURE() << "no job " << key.toStdString();
            return {};
        }
        QMap<QString, QByteArray> out = filesOf(j->getDir());
        const QMap<QString, QByteArray> more = filesOf(layout->getDir());
        for (auto it = more.cbegin(); it != more.cend(); ++it)
            out.insert(QStringLiteral("layout") + it.key(), it.value());
        return out;
    }

    QString editPath(const QString& key) { return job(key)->getDir() + QStringLiteral("/EditParam.xml"); }
    QString layoutPath(const QString& key)
    {
        return store().getLayoutDir(job(key)->getLayoutDir())->getDir() + QStringLiteral("/LayoutParam.xml");
    }

    // A colour replacement set named in the job, made as the replacement tab makes one for the
    // job's profile and inkset, with two rows in its colour value and spot name ink tables; its
    // file ("" when none was made).
    QString replacementSet(const QString& key)
    {
        const QString name = QStringLiteral("Lies");
        setEdit(key, [&name](rip::XmlEdit& e) { e.setColorReplaceFile(name); });
        const int printer = job(key)->getEditParam()->getPrinterNo();
        const std::shared_ptr<rip::XmlPrint> print = store().getLayoutDir(job(key)->getLayoutDir())->getPrintParam();
        rip::ClProfileControler* profiles = rip::ClProfileControlers::getInstance().getControler(printer);
        rip::ColorReplaceControler* sets = rip::ColorReplaceControlers::getInstance().getControler(printer);
        const std::shared_ptr<rip::DeviceProfile> profile = print && profiles ? profiles->getProfileInfo(print->getDeviceProfileName()) : nullptr;
        if (!profile || !sets) {
            ADD_FAILURE() << "no profile or replacement store for printer " << printer;
            return {};
        }
        const std::shared_ptr<rip::SpecialInksetItem> inkset = profile->getSpecialInksetItem(print->getSpecialColorset());
        const std::shared_ptr<rip::PropColorReplace> set = sets->newProperty(name, profile, inkset.get());
        const rip::PropColorReplace::Amounts amounts(set->getInteger(QStringLiteral("MultiColorInkCount")), 128);
        const bool made = set->setColorValueToInk(0x00FF0000, amounts, std::nullopt) && set->setColorValueToInk(0x0000FF00, amounts, 1.5)
                          && set->setColorNameToInk(QStringLiteral("Red"), amounts, std::nullopt)
                          && set->setColorNameToInk(QStringLiteral("Blue"), amounts, 2.5) && set->saveProperty();
        const QString file = set->getPath();
        sets->disposeProperty(set.get());
        EXPECT_TRUE(made && QFileInfo(file).isFile()) << file.toStdString();
        return made ? file : QString();
    }
    // The editor's colour replacement tab brought to the front with clicks on the tabs above
    // it; whether its work (page colours, listing, engine) then came to rest.
    static bool replacementTab(rip::AbJobEditor* editor)
    {
        QWidget* colour = editor->findChild<QWidget*>(L("pl___t201"));
        QWidget* page = colour ? colour->findChild<QWidget*>(L("pl___r000")) : nullptr;
        auto* group = page ? dynamic_cast<rip::ReplaceGroup*>(page->findChild<QWidget*>(L("pl______g"))) : nullptr;
        if (!group)
            return false;
        for (QWidget* w = page; w->parentWidget(); w = w->parentWidget())
            if (auto* tabs = qobject_cast<QTabWidget*>(w->parentWidget()->parentWidget()); tabs && tabs->indexOf(w) >= 0)
                QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(tabs->indexOf(w)).center());
        return QTest::qWaitFor([group] {
            return group->hasPageReader() && !group->getPageWorker()->isBusy() && !group->getEngineWorker()->isBusy()
                   && !group->getListWorker()->isBusy() && group->window()->isEnabled();
        }, 30000);
    }

    // Changes the job's stored edit document as a program other than the editor would, and
    // drops what the workstation holds of it.
    void setEdit(const QString& key, const std::function<void(rip::XmlEdit&)>& change)
    {
        const std::shared_ptr<rip::JobDir> j = job(key);
        ASSERT_TRUE(j && j->getEditParam());
        change(*j->getEditParam());
        ASSERT_TRUE(j->saveEditParam());
        forget(key);
    }
    void forget(const QString& key)
    {
        const QString layout = job(key)->getLayoutDir();
        store().disposeJobDir(key);
        store().disposeLayoutDir(layout);
    }

    // Every line of the guidance panes of the windows (the main window's, the editor's).
    static QString guidance() { return testsupport::guidanceText(); }
    // The guidance lines that came since the last look (a pane keeps only its newest lines,
    // so what is new is what there is more of than before).
    QString fresh()
    {
        QCoreApplication::processEvents();
        const QStringList all = guidance().split(QLatin1Char('\n'));
        QHash<QString, int> now;
        QStringList out;
        for (const QString& line : all)
            if (++now[line] > i_seen.value(line))
                out.append(line);
        i_seen = now;
        return out.join(QLatin1Char('\n'));
    }

    // Whether a log holds the text: the application log (at the level its file takes) or a
    // log file of the installation (a job's, a layout's).
    bool logged(const QString& text) const
    {
        if (i_appLog->text().contains(text))
            return true;
        QDirIterator it(i_root, {QStringLiteral("*.log*")}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            if (QString::fromUtf8(testsupport::readFile(it.next())).contains(text))
                return true;
        return false;
    }

    // The event loop answers: a queued call runs within a second.
    static bool answers()
    {
        bool ran = false;
        QTimer::singleShot(0, [&ran] { ran = true; });
        return QTest::qWaitFor([&ran] { return ran; }, 1000);
    }

    void select(const QString& key)
    {
        QTableView* table = i_window->getListTable();
        table->setFocus();
        table->selectRow(rowOf(key));
        QCoreApplication::processEvents();
    }
    void trigger(const char* action)
    {
        // The pause after a command drops the next one.
        QTest::qWait(rip::AbMainWindowActions::COMMAND_PAUSE_MSEC + 50);
        cmn::ObservableAction* a = i_window->getActionMapper()->getAction(L(action));
        ASSERT_NE(a, nullptr) << action;
        a->trigger();
    }

    // Job > Edit on the job: the editor window, or null when none opened.
    rip::AbJobEditor* edit(const QString& key)
    {
        select(key);
        trigger(rip::ActionLiteral::M_JOB_EDIT);
        // The command builds the window before it returns.
        rip::EditorControler& controler = rip::EditorControler::getInstance();
        (void)QTest::qWaitFor([&] { return controler.isJobEditorAlive(); }, 1000);
        return controler.isJobEditorAlive() ? controler.getJobEditor() : nullptr;
    }
    // Clicks the editor's OK ("bt301o000"); true when the window closed.
    static bool ok(rip::AbJobEditor* editor)
    {
        QPointer<rip::AbJobEditor> open(editor);
        QTest::mouseClick(editor->findChild<QPushButton*>(QStringLiteral("bt301o000")), Qt::LeftButton);
        return QTest::qWaitFor([&] {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            return open.isNull();
        }, 10000);
    }
    // Clicks the editor's Cancel ("bt302o001"), answers Yes to discarding what the refused
    // OK left in its working documents, and waits until the window is gone.
    void cancel(rip::AbJobEditor* editor)
    {
        QPointer<rip::AbJobEditor> open(editor);
        i_bYes = true;
        QTest::mouseClick(editor->findChild<QPushButton*>(QStringLiteral("bt302o001")), Qt::LeftButton);
        EXPECT_TRUE(QTest::qWaitFor([&] {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            return open.isNull();
        }, 10000)) << i_questions.join(QStringLiteral(" | ")).toStdString();
        i_bYes = false;
    }

    // Job > RIP and print on the job; true when it printed.
    bool ripAndPrint(const QString& key)
    {
        select(key);
        trigger(rip::ActionLiteral::M_JOB_RIP_PRN);
        // Printed, or the road quiet again for a whole second (nothing runs, nothing is queued,
        // and the job's last status has reached the list): a busy machine may start the job
        // late and post its status after its structure has ended.
        const QString printed = JobStatLiteral::getStatusName(JobStatLiteral::IDX_JOB_PRINTED);
        QElapsedTimer quiet;
        const bool settled = QTest::qWaitFor(
            [&] {
                if (statusOf(key) == printed)
                    return true;
                if (rip::JobControler::getInstance().getExecutingJobCount() != 0) {
                    quiet.invalidate();
                    return false;
                }
                if (!quiet.isValid())
                    quiet.start();
                return quiet.elapsed() >= 1000;
            },
            60000);
        EXPECT_TRUE(settled);
        return statusOf(key) == printed;
    }

    // The rows of absurd values (below).
    void refuseAbsurd(const QList<Absurd>& rows);

    // After a row: the workstation answers and the control job is as it was.
    void controlKept()
    {
        EXPECT_TRUE(answers());
        EXPECT_EQ(filesOfJob(i_sControl), i_control) << "the control job's files changed";
    }
    // After the rows: nothing holds the road, the control job prints (a job that held it
    // would hold it still).
    void controlPrints()
    {
        controlKept();
        EXPECT_TRUE(ripAndPrint(i_sControl)) << fresh().toStdString();
        EXPECT_EQ(i_sim.state().value(QStringLiteral("jobs")).toInt(), 1) << "a refused job reached the printer";
    }

    testsupport::SimulatedPrinter i_sim{i_dir.filePath(QStringLiteral("printer"))};
    tovra::ZorvikMainWindow* i_window = nullptr;
    QString i_sControl;
    QMap<QString, QByteArray> i_control;
    QString i_sSentinel;
    QMap<QString, QByteArray> i_sentinel;
    QTimer i_boxWatch;
    QStringList i_boxes;
    QStringList i_questions;
    bool i_bYes = false;
    std::shared_ptr<LogLines> i_appLog = std::make_shared<LogLines>();
    std::optional<cmn::Level> i_appLevel;
    QHash<QString, int> i_seen;
};

// A row: what is done to the job's documents on disk, and whether the workstation was stopped
// meanwhile.
struct Damage
{
    const char* what;
    std::function<void(DamagedJobDocumentsTest&, const QString& key)> apply;
    bool whileStopped = false;
};

QByteArray firstHalf(const QByteArray& b)
{
    return b.left(b.size() / 2);
}

// The first text value of the property in a document's text replaced.
std::function<QByteArray(const QByteArray&)> withValue(const char* property, const QByteArray& value)
{
    return [property, value](const QByteArray& b) {
        const QByteArray name = QByteArray("<property name=\"") + property + "\">";
        const qsizetype at = b.indexOf(name);
        const qsizetype open = b.indexOf('>', b.indexOf('<', at + name.size())) + 1;
        const qsizetype close = b.indexOf('<', open);
        if (at < 0 || open <= 0 || close < open)
            return b;
        return b.left(open) + value + b.mid(close);
    };
}

} // namespace

// Edit documents that cannot be read (both copies cut in half, a name that leaves its folder,
// a document type, numbers as the program never writes them, NaN and infinities): Job > Edit
// opens no window and names the job, the file and what was wrong in it, and Job > RIP and
// print refuses the job with the same reason.
TEST_F(DamagedJobDocumentsTest, AnEditDocumentThatCannotBeReadIsNeitherEditedNorRipped)
{
    // The colour adjustment set's name as the file then holds it (a text element).
    const auto setName = [](const QByteArray& element) {
        return [element](DamagedJobDocumentsTest& t, const QString& key) {
            t.setEdit(key, [](rip::XmlEdit& e) { e.setColorAdjustFile(QStringLiteral("placeholder")); });
            rewrite(t.editPath(key), [element](const QByteArray& b) {
                QByteArray out = b;
                return out.replace("<string>placeholder</string>", element);
            });
        };
    };
    const auto rotation = [](const QByteArray& value) {
        return [value](DamagedJobDocumentsTest& t, const QString& key) { rewrite(t.editPath(key), withValue("rotate", value)); };
    };
    const struct
    {
        const char* what;
        std::function<void(DamagedJobDocumentsTest&, const QString& key)> apply;
        QString reason;   // what the operator reads of it
    } rows[] = {
        {"both copies cut in half", [](DamagedJobDocumentsTest& t, const QString& key) { rewrite(t.editPath(key), firstHalf); },
         QStringLiteral("It is damaged or cut short at line")},
        {"a set name with ../", setName("<string>../../../etc</string>"),
         QStringLiteral("The name \"../../../etc\" of colorAdjustFile would lead out of its folder.")},
        {"a set name ..", setName("<string>..</string>"), QStringLiteral("The name \"..\" of colorAdjustFile would lead out of its folder.")},
        {"a set name a/b", setName("<string>a/b</string>"), QStringLiteral("The name \"a/b\" of colorAdjustFile would lead out of its folder.")},
        {"a set name with NUL", setName("<string escaped=\"true\">a\\u0000b</string>"),
         QStringLiteral("The name \"a\\u0000b\" of colorAdjustFile would lead out of its folder.")},
        {"a document type",
         [](DamagedJobDocumentsTest& t, const QString& key) {
             rewrite(t.editPath(key), [](const QByteArray& b) {
                 return b.left(b.indexOf('\n') + 1) + "<!DOCTYPE tovra-xml [<!ENTITY x \"x\">]>\n" + b.mid(b.indexOf('\n') + 1);
             });
         },
         QStringLiteral("It declares a document type, which no document of this program has.")},
        {"a rotation with blanks", rotation(" 7 "), QStringLiteral("The value \" 7 \" of rotate is not a number as this program writes one.")},
        {"a rotation of 2^31", rotation("2147483648"),
         QStringLiteral("The value 2147483648 of rotate is outside -2147483648 to 2147483647.")},
        {"a NaN trim",
         [](DamagedJobDocumentsTest& t, const QString& key) {
             t.setEdit(key, [](rip::XmlEdit& e) { e.setTrimTop(1.25); });
             rewrite(t.editPath(key), withValue("trimTop", "NaN"));
         },
         QStringLiteral("The value of trimTop is not a finite number.")},
        {"an infinite scale",
         [](DamagedJobDocumentsTest& t, const QString& key) {
             t.setEdit(key, [](rip::XmlEdit& e) { e.getScale()->setWidth(123.25); });
             rewrite(t.editPath(key), [](const QByteArray& b) {
                 QByteArray out = b;
                 return out.replace("<double>123.25</double>", "<double>Infinity</double>");
             });
         },
         QStringLiteral("The value of scale.width is not a finite number.")},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        const QString key = spool(QStringLiteral("victim.ps"));
        ASSERT_FALSE(key.isEmpty());
        const QString file = editPath(key);
        fresh();
        row.apply(*this, key);
        forget(key);

        EXPECT_EQ(edit(key), nullptr) << "an editor opened";
        const QString said = fresh();
        // The editor's own words carry the reason on their next line.
        EXPECT_TRUE(said.contains(QStringLiteral("The job victim.ps cannot be edited: its file %1 could not be read.\n").arg(file)
                                  + row.reason))
            << said.toStdString();
        EXPECT_FALSE(said.contains(QStringLiteral("Exception"))) << said.toStdString();
        EXPECT_EQ(statusOf(key), JobStatLiteral::getStatusName(JobStatLiteral::IDX_JOB_STANDBY)) << "left as being edited";

        EXPECT_FALSE(ripAndPrint(key));
        const QString refused = fresh();
        EXPECT_TRUE(refused.contains(file) && refused.contains(row.reason)) << refused.toStdString();
        EXPECT_FALSE(refused.contains(QStringLiteral("Exception"))) << refused.toStdString();
        EXPECT_EQ(i_sim.state().value(QStringLiteral("jobs")).toInt(), 0) << "the printer received the job";
        controlKept();
    }
    controlPrints();
}

// Values no widget lets through: the editor opens at once (the layout preview draws no more
// copies than a job can have), its OK refuses the job with the warning, the editor's words for
// a scale being the engine's; Job > RIP and print refuses it with the same words, which the log
// holds, and the printer receives nothing.
void DamagedJobDocumentsTest::refuseAbsurd(const QList<Absurd>& rows)
{
    for (const Absurd& row : rows) {
        SCOPED_TRACE(row.what);
        const QString key = spool(QStringLiteral("victim.ps"));
        ASSERT_FALSE(key.isEmpty());
        if (row.print) {
            const std::shared_ptr<rip::LayoutDir> layout = store().getLayoutDir(job(key)->getLayoutDir());
            ASSERT_TRUE(layout && layout->getPrintParam());
            row.print(*layout->getPrintParam());
            ASSERT_TRUE(layout->savePrintParam());
        }
        setEdit(key, row.change);
        fresh();

        QElapsedTimer took;
        took.start();
        rip::AbJobEditor* editor = edit(key);
        ASSERT_NE(editor, nullptr) << fresh().toStdString();
        EXPECT_LT(took.elapsed(), 15000) << "the editor took its time";
        EXPECT_TRUE(answers());
        const bool stored = ok(editor);
        EXPECT_FALSE(stored) << "the OK stored the job";
        const QString refused = fresh();
        EXPECT_TRUE(refused.contains(row.refusal)) << refused.toStdString();
        if (!stored)
            cancel(editor);

        EXPECT_FALSE(ripAndPrint(key));
        const QString ripped = fresh();
        EXPECT_TRUE(ripped.contains(row.refusal)) << ripped.toStdString();
        EXPECT_TRUE(logged(row.refusal));
        EXPECT_EQ(i_sim.state().value(QStringLiteral("jobs")).toInt(), 0) << "the printer received the job";
        // Job > RIP alone is refused as well: no RIP data.
        select(key);
        trigger(rip::ActionLiteral::M_JOB_RIP);
        EXPECT_TRUE(QTest::qWaitFor([] { return rip::JobControler::getInstance().getExecutingJobCount() == 0; }, 60000));
        EXPECT_TRUE(fresh().contains(row.refusal));
        EXPECT_FALSE(store().isExistActualRipData(key)) << "the job was ripped";
        controlKept();
    }
    controlPrints();
}

TEST_F(DamagedJobDocumentsTest, AbsurdCopiesAreRefusedByTheEditorsOkAndByTheRip)
{
    refuseAbsurd({
        {"a thousand million copies", [](rip::XmlEdit& e) { e.setDuplicateCount(1000000000); }, head("EJ2_JOB435_COPY_COUNT")},
        {"2^31 - 1 copies", [](rip::XmlEdit& e) { e.setDuplicateCount(std::numeric_limits<qint32>::max()); },
         head("EJ2_JOB435_COPY_COUNT")},
        {"no copies", [](rip::XmlEdit& e) { e.setDuplicateCount(0); }, head("EJ2_JOB435_COPY_COUNT")},
    });
}

// Lengths no widget lets through, each where the job uses it: the space or the pitch of its
// copies, an edge, the width of a tile column; the operator reads which length, its value and
// its limits.
TEST_F(DamagedJobDocumentsTest, AbsurdLengthsAreRefusedByTheEditorsOkAndByTheRip)
{
    const auto copies = [](qint32 way, void (rip::XmlEdit::*set)(const rip::XmlEdit::OptDouble&), double mm) {
        return [way, set, mm](rip::XmlEdit& e) {
            e.setDuplicateCount(2);
            e.setDuplicateIntervalWay(way);
            (e.*set)(mm);
        };
    };
    refuseAbsurd({
        {"two copies 1e308 mm apart",
         copies(rip::XmlEdit::IDX_DUP_WAY_PITCH, &rip::XmlEdit::setDuplicatePitchScan, 1e308),
         QStringLiteral("The job victim.ps sets the pitch of the copies (scan) to 1E+308 mm; it must be from 0 to 51,000 mm.")},
        {"two copies a kilometre apart",
         copies(rip::XmlEdit::IDX_DUP_WAY_PITCH, &rip::XmlEdit::setDuplicatePitchFeed, 1e6),
         QStringLiteral("The job victim.ps sets the pitch of the copies (feed) to 1,000,000 mm; it must be from 0 to 51,000 mm.")},
        {"a space below nothing between two copies",
         copies(rip::XmlEdit::IDX_DUP_WAY_MARGIN, &rip::XmlEdit::setDuplicateMarginScan, -5.0),
         QStringLiteral("The job victim.ps sets the space between copies (scan) to -5 mm; it must be from 0 to 1,000 mm.")},
        {"an edge of a kilometre", [](rip::XmlEdit& e) { e.setEdgeLeft(1e6); },
         QStringLiteral("The job victim.ps sets the edge at the left to 1,000,000 mm; it must be from 0 to 100 mm.")},
        {"a margin after the print of 1e308 mm", [](rip::XmlEdit&) {},
         QStringLiteral("The job victim.ps sets the margin after the print to 1E+308 mm; it must be from 0 to 9,999 mm."),
         [](rip::XmlPrint& p) { p.setAfterMargin(1e308); }},
    });
}

TEST_F(DamagedJobDocumentsTest, ScalesTheEngineRefusesAreRefusedByTheEditorsOkInItsWords)
{
    refuseAbsurd({
        {"a zero scale",
         [](rip::XmlEdit& e) {
             e.setScale(std::make_shared<cmn::DimDouble>(0.0, 0.0));
             e.setScaleRatio(std::make_shared<cmn::DimDouble>(0.0, 0.0));
         },
         platform::kivrefusal::scaleNotAboveZero()},
        {"a negative scale",
         [](rip::XmlEdit& e) {
             e.setScale(std::make_shared<cmn::DimDouble>(-25.4, -12.7));
             e.setScaleRatio(std::make_shared<cmn::DimDouble>(-100.0, -100.0));
         },
         platform::kivrefusal::scaleNotAboveZero()},
        {"a scale of a kilometre",
         [](rip::XmlEdit& e) {
             e.setScale(std::make_shared<cmn::DimDouble>(1e6, 5e5));
             e.setScaleRatio(std::make_shared<cmn::DimDouble>(1e6 / 25.4, 1e6 / 25.4));
         },
         QStringLiteral("more than the engine's limit of")},
    });
}

// 10,000 x 10,000 tiles, written while the workstation was stopped: the start lists the jobs
// without looking at tiles that have no files, the load holds the divisions at 30 (and says
// so), the editor opens and its OK refuses the grid; the RIP prints nothing.
TEST_F(DamagedJobDocumentsTest, TileDivisionsBeyondTheLimitAreHeldAtThirtyWhenTheJobIsLoaded)
{
    const QString key = spool(QStringLiteral("victim.ps"));
    ASSERT_FALSE(key.isEmpty());
    setEdit(key, [](rip::XmlEdit& e) {
        e.setTiling(true);
        e.setTileScanDivision(10000);
        e.setTileFeedDivision(10000);
    });
    fresh();
    QElapsedTimer took;
    took.start();
    restartWorkstation();
    EXPECT_LT(took.elapsed(), 30000) << "the start took its time";
    ASSERT_GE(rowOf(key), 0) << "the job is not listed";
    const QString said = fresh();
    EXPECT_TRUE(said.contains(head("EJ2_FLE010_OUT_OF_LIMITS")) && said.contains(QStringLiteral("tileScanDivision 10000 -> 30")))
        << said.toStdString();
    ASSERT_TRUE(job(key)->getEditParam());
    EXPECT_EQ(job(key)->getEditParam()->getTileScanDivision(), 30);
    EXPECT_EQ(job(key)->getEditParam()->getTileFeedDivision(), 30);

    took.restart();
    rip::AbJobEditor* editor = edit(key);
    ASSERT_NE(editor, nullptr) << fresh().toStdString();
    EXPECT_LT(took.elapsed(), 15000) << "the editor took its time";
    // The tiling tab takes up a grid without tile places afresh (no divisions) and says what
    // the job had; the OK refuses the grid it took up.
    const bool stored = ok(editor);
    EXPECT_FALSE(stored);
    const QString refused = fresh();
    EXPECT_TRUE(refused.contains(QStringLiteral("The tiling of the job victim.ps (30 x 30 tiles) had no tile placed and was cleared")))
        << refused.toStdString();
    EXPECT_TRUE(refused.contains(head("EJ0_EDT040_TILE_SCAN_SIZE_ZERO"))) << refused.toStdString();
    if (!stored)
        cancel(editor);
    // The RIP refuses the job as it is stored, with the reason, and the log has no class
    // name of the program's for the operator to read.
    EXPECT_FALSE(ripAndPrint(key));
    const QString ripped = fresh();
    EXPECT_TRUE(ripped.contains(QStringLiteral("The job victim.ps is divided into 30 x 30 tiles; a job has at most 100 tiles.")))
        << ripped.toStdString();
    EXPECT_FALSE(ripped.contains(QStringLiteral("Exception")) || logged(QStringLiteral("could not be started: cmn::"))) << ripped.toStdString();
    EXPECT_EQ(i_sim.state().value(QStringLiteral("jobs")).toInt(), 0);
    controlPrints();
}

// A layout document that cannot be read (cut in half, a job name that leaves its folder,
// 100,000 positions), written while the workstation was stopped: the start does not list the
// job, moves its folder into the error folder and names it; the control job is listed and
// prints.
TEST_F(DamagedJobDocumentsTest, AJobWhoseLayoutCannotBeReadGoesToTheErrorFolder)
{
    const Damage rows[] = {
        {"cut in half", [](DamagedJobDocumentsTest& t, const QString& key) { rewrite(t.layoutPath(key), firstHalf); }, true},
        {"a job name with ../",
         [](DamagedJobDocumentsTest& t, const QString& key) {
             rewrite(t.layoutPath(key), [key](const QByteArray& b) {
                 QByteArray out = b;
                 return out.replace(key.toLatin1(), "../../../" + key.toLatin1());
             });
         },
         true},
        {"100,000 positions",
         [](DamagedJobDocumentsTest& t, const QString& key) {
             rewrite(t.layoutPath(key), [](const QByteArray& b) {
                 const QByteArray start = "<object class=\"zorvik.rip.properties.PositionJob\">";
                 const qsizetype from = b.indexOf(start);
                 const qsizetype to = b.indexOf("</object>", from) + 9;
                 if (from < 0 || to < from)
                     return b;
                 QByteArray many;
                 for (int i = 0; i < 100000; ++i)
                     many += b.mid(from, to - from);
                 return b.left(from) + many + b.mid(to);
             });
         },
         true},
    };
    for (const Damage& row : rows) {
        SCOPED_TRACE(row.what);
        const QString key = spool(QStringLiteral("victim.ps"));
        ASSERT_FALSE(key.isEmpty());
        const QString folder = job(key)->getDir();
        row.apply(*this, key);
        fresh();
        restartWorkstation();
        EXPECT_LT(rowOf(key), 0) << "the job is listed";
        EXPECT_GE(rowOf(i_sControl), 0) << "the control job is not listed";
        const QString said = fresh();
        EXPECT_TRUE(said.contains(head("IJ3_JOB029_KEPT_UNREADABLE")) && said.contains(QStringLiteral("victim.ps")))
            << said.toStdString();
        const QString aside = i_env->getErrDir_(rip::MethodLiteral::IDX_COLOR) + key;
        EXPECT_TRUE(QFileInfo(aside + QStringLiteral("/JobDir.properties")).isFile()) << aside.toStdString();
        EXPECT_FALSE(QFileInfo::exists(folder)) << "the folder stayed under the job root";
        controlKept();
    }
    controlPrints();
}

// A colour adjustment set the job names whose curves cannot be read (no numbers, 10,000
// values, a number beyond any, NaN, values outside the curve's range): the RIP fails with the
// engine's words and the printer receives nothing; nothing reports the job as finished.
TEST_F(DamagedJobDocumentsTest, AColourSetThatCannotBeReadFailsTheRip)
{
    QStringList many;
    for (int i = 0; i < 10000; ++i)
        many.append(QString::number(i % 256));
    QStringList ramp;
    for (int i = 0; i < 256; ++i)
        ramp.append(QString::number(i));
    QStringList huge = ramp;
    huge[128] = QStringLiteral("99999999999");
    QStringList nan = ramp;
    nan[7] = QStringLiteral("NaN");
    // Outside the range of the set's curves (0 to 255 for this kind, 0 to 65535 for any).
    QStringList full = ramp;
    for (QString& v : full)
        v = QStringLiteral("65536");
    QStringList above = ramp;
    above[255] = QStringLiteral("256");
    QStringList below = ramp;
    below[0] = QStringLiteral("-1");
    const struct
    {
        const char* what;
        QString curve;
    } rows[] = {
        {"no numbers", QStringLiteral(",")},
        {"10,000 values", many.join(QLatin1Char(','))},
        {"99999999999", huge.join(QLatin1Char(','))},
        {"NaN", nan.join(QLatin1Char(','))},
        {"65536 throughout", full.join(QLatin1Char(','))},
        {"256", above.join(QLatin1Char(','))},
        {"-1", below.join(QLatin1Char(','))},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        const QString key = spool(QStringLiteral("victim.ps"));
        ASSERT_FALSE(key.isEmpty());
        setEdit(key, [](rip::XmlEdit& e) { e.setColorAdjustFile(QStringLiteral("Broken")); });
        const std::shared_ptr<rip::XmlPrint> print = store().getLayoutDir(job(key)->getLayoutDir())->getPrintParam();
        ASSERT_TRUE(print);
        const QString set = job(key)->getEditParam()->queryColorAdjustFilePath(print->queryDeviceProfile());
        ASSERT_FALSE(set.isEmpty());
        ASSERT_TRUE(testsupport::writeFile(set, "#Color adjust setting (~v2)\n_VERSION=2.00\nProfileName=" + print->queryDeviceProfile().toUtf8()
                                                    + "\nLimitCurve_0001=" + row.curve.toLatin1() + "\nLimitSupp_0001=1\n"));
        forget(key);
        fresh();

        EXPECT_FALSE(ripAndPrint(key));
        const QString said = fresh();
        EXPECT_TRUE(said.contains(QStringLiteral("LimitCurve_0001"))) << said.toStdString();
        EXPECT_FALSE(said.contains(QStringLiteral("has finished"))) << said.toStdString();
        EXPECT_TRUE(logged(QStringLiteral("LimitCurve_0001")));
        EXPECT_EQ(i_sim.state().value(QStringLiteral("jobs")).toInt(), 0);
        controlKept();
    }
    controlPrints();
}

// A colour replacement set the job names, whose row count in its file lies (2,147,483,647 over
// two rows, one more than the rows, below zero): Job > Edit opens at once, the replacement tab
// comes to rest while the workstation answers and names the file it cannot read, and the set's
// file stays as it was; Job > RIP and print fails with the engine's words, which the log holds,
// the engine and its interpreter end, and the printer receives nothing.
TEST_F(DamagedJobDocumentsTest, AReplacementSetWhoseRowCountLiesIsNeitherListedNorRipped)
{
    const struct
    {
        const char* what;
        const char* countKey;
        QByteArray count;
    } rows[] = {
        {"2,147,483,647 over two rows", "ColorValueToInkCount", "2147483647"},
        {"one more than the rows", "ColorNameToInkCount", "3"},
        {"below zero", "ColorValueToInkCount", "-1"},
    };
    const qint64 self = QCoreApplication::applicationPid();
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        const QString key = spool(QStringLiteral("victim.ps"));
        ASSERT_FALSE(key.isEmpty());
        const QString file = replacementSet(key);
        ASSERT_FALSE(file.isEmpty());
        // The count line of the set's file rewritten by hand.
        const QByteArray stated = "\n" + QByteArray(row.countKey) + "=2\n";
        const QByteArray made = testsupport::readFile(file);
        ASSERT_TRUE(made.contains(stated)) << made.toStdString();
        const QByteArray damaged = QByteArray(made).replace(stated, "\n" + QByteArray(row.countKey) + "=" + row.count + "\n");
        ASSERT_TRUE(testsupport::writeFile(file, damaged));
        forget(key);
        fresh();

        QElapsedTimer took;
        took.start();
        rip::AbJobEditor* editor = edit(key);
        ASSERT_NE(editor, nullptr) << fresh().toStdString();
        EXPECT_TRUE(replacementTab(editor)) << "the replacement tab did not come to rest";
        EXPECT_LT(took.elapsed(), 15000) << "the editor took its time";
        EXPECT_TRUE(answers());
        const QString said = fresh();
        EXPECT_TRUE(said.contains(rip::MsgLocalizer::getInstance().getFormatString(QStringLiteral("EJ1_FLE000_READ"), file)))
            << said.toStdString();
        if (!ok(editor))
            cancel(editor);
        EXPECT_EQ(testsupport::readFile(file), damaged) << "the editor changed the set";

        EXPECT_FALSE(ripAndPrint(key));
        const QString ripped = fresh();
        EXPECT_TRUE(ripped.contains(QLatin1String(row.countKey)) && ripped.contains(file) && ripped.contains(QStringLiteral("victim.ps")))
            << ripped.toStdString();
        EXPECT_FALSE(ripped.contains(QStringLiteral("has finished"))) << ripped.toStdString();
        EXPECT_TRUE(logged(QStringLiteral("%1 is %2").arg(QLatin1String(row.countKey), QLatin1String(row.count))));
        EXPECT_TRUE(QTest::qWaitFor([self] {
            return testsupport::processesBelow(self, "kivrip").isEmpty() && testsupport::processesBelow(self, "gs").isEmpty();
        }, 3000)) << "the engine or its interpreter runs on";
        EXPECT_EQ(i_sim.state().value(QStringLiteral("jobs")).toInt(), 0) << "the printer received the job";
        controlKept();
    }
    controlPrints();
}

// A RIP whose job cannot be put together (its RIP result document and the backup cut in
// half): the refusal sends the operator to the log, and the log holds the reason in the
// operator's words.
TEST_F(DamagedJobDocumentsTest, ARipThatCannotStartHasItsReasonInTheLog)
{
    const QString key = spool(QStringLiteral("victim.ps"));
    ASSERT_FALSE(key.isEmpty());
    select(key);
    trigger(rip::ActionLiteral::M_JOB_RIP);
    ASSERT_TRUE(waitForStatus(key, JobStatLiteral::IDX_JOB_STANDBY)) << fresh().toStdString();
    const QString result = job(key)->getDir() + QStringLiteral("/RipInfo.xml");
    ASSERT_TRUE(QFileInfo::exists(result));
    rewrite(result, firstHalf);
    forget(key);
    fresh();

    EXPECT_FALSE(ripAndPrint(key));
    const QString said = fresh();
    EXPECT_TRUE(said.contains(head("EJ1_JOB432_NOT_STARTED")) && said.contains(QStringLiteral("victim.ps"))) << said.toStdString();
    EXPECT_TRUE(logged(QStringLiteral("The job could not be started: ")));
    EXPECT_TRUE(logged(QStringLiteral("no readable RIP result")));
    // The reason as the operator reads it, without the class of the exception that carried it.
    EXPECT_FALSE(logged(QStringLiteral("could not be started: cmn::")) || logged(QStringLiteral("could not be started: rip::")));
    EXPECT_EQ(i_sim.state().value(QStringLiteral("jobs")).toInt(), 0);
    controlPrints();
}

// A colour adjustment set named "Vivid..2", as the set store takes a name: the job's edit
// document saves it (its read-back passes) and reads it back, the editor opens the job and its
// OK stores it, and the RIP takes the set: every ink limit of the set at 0, the page reaches
// the printer without ink, while the control job takes ink.
TEST_F(DamagedJobDocumentsTest, ASetNameThatHoldsTwoDotsIsKeptByTheJobsDocumentsAndRipped)
{
    const QString key = spool(QStringLiteral("victim.ps"));
    ASSERT_FALSE(key.isEmpty());
    const QString name = QStringLiteral("Vivid..2");
    const int printer = job(key)->getEditParam()->getPrinterNo();
    const std::shared_ptr<rip::XmlPrint> print = store().getLayoutDir(job(key)->getLayoutDir())->getPrintParam();
    rip::ClProfileControler* profiles = rip::ClProfileControlers::getInstance().getControler(printer);
    rip::ClColorAdjustControler* sets = rip::ClColorAdjustControlers::getInstance().getControler(printer);
    ASSERT_TRUE(print && profiles && sets);
    cmn::STRING refusal;
    ASSERT_TRUE(sets->checkPropertyName(name, refusal)) << refusal.getString().toStdString();
    const std::shared_ptr<rip::AbPropCurve> set = sets->newProperty(name, profiles->getProfileInfo(print->getDeviceProfileName()));
    ASSERT_TRUE(set);
    int limits = 0;
    for (const QString& curve : set->getProperty().entries().keys())
        if (curve.startsWith(QLatin1String("LimitCurve")) && rip::CurveCodec::isCurveKey(curve)) {
            set->setCurve(curve, rip::AbPropCurve::Curve(256, 0));
            ++limits;
        }
    ASSERT_GT(limits, 0);
    ASSERT_TRUE(set->saveProperty());
    sets->disposeProperty(set.get());

    setEdit(key, [&name](rip::XmlEdit& e) { e.setColorAdjustFile(name); });
    ASSERT_TRUE(job(key)->getEditParam()) << fresh().toStdString();
    EXPECT_EQ(job(key)->getEditParam()->getColorAdjustFile(), name);

    rip::AbJobEditor* editor = edit(key);
    ASSERT_NE(editor, nullptr) << fresh().toStdString();
    EXPECT_TRUE(ok(editor)) << fresh().toStdString();
    forget(key);
    ASSERT_TRUE(job(key)->getEditParam()) << fresh().toStdString();
    EXPECT_EQ(job(key)->getEditParam()->getColorAdjustFile(), name);

    const QJsonValue before = i_sim.state().value(QStringLiteral("inks"));
    EXPECT_TRUE(ripAndPrint(key)) << fresh().toStdString();
    EXPECT_EQ(i_sim.state().value(QStringLiteral("jobs")).toInt(), 1);
    EXPECT_EQ(i_sim.state().value(QStringLiteral("inks")), before) << "the page took ink: the set was not used";
    controlKept();
    EXPECT_TRUE(ripAndPrint(i_sControl)) << fresh().toStdString();
    EXPECT_NE(i_sim.state().value(QStringLiteral("inks")), before) << "the control job took no ink";
}
