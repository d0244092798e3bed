// Looking changes nothing: a ripped job on the roll and on the flatbed printer, opened in the
// real editor with Job > Edit, every tab and sub-tab brought to the front by a click, closed with
// OK and with Cancel; the print-condition window opened from it with every tab shown; Job >
// Properties with every tab shown. The job's documents, its RIP data, its layout's documents,
// the printer's conditions and the adjustment sets stay byte for byte as they were, and no box
// asks anything.

#include "tovra/road/EditedJobRoad.h"

#include "rip/dir/LayoutDir.h"
#include "rip/info/JobPropertyDialog.h"
#include "rip/notification/GuiMsgPresenter.h"
#include "rip/notification/MsgIssue.h"
#include "support/BoxWatch.h"

#include <QDirIterator>

namespace {

using rip::JobStatLiteral;
using tovratest::L;

// The bytes of every file below a folder, by their path below it.
QMap<QString, QByteArray> filesBelow(const QString& folder, const QString& as)
{
    QMap<QString, QByteArray> out;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        out.insert(as + file.mid(folder.size()), testsupport::readFile(file));
    }
    return out;
}

// The lines of a document that went and came, each marked as a diff marks it ("" for a file
// that is no text).
QString changedLines(const QByteArray& before, const QByteArray& after)
{
    if (before.contains('\0') || after.contains('\0'))
        return {};
    const QStringList was = QString::fromUtf8(before).split(QLatin1Char('\n'));
    const QStringList is = QString::fromUtf8(after).split(QLatin1Char('\n'));
    // Each line that went or came after the line before it, which names its property.
    const auto mark = [](const QStringList& from, const QStringList& other, const char* sign) {
        QString marked;
        for (qsizetype i = 0; i < from.size(); ++i)
            if (!other.contains(from.at(i)))
                marked += QStringLiteral("\n  %1 %2 %3").arg(QLatin1String(sign), i > 0 ? from.at(i - 1).trimmed() : QString(),
                                                             from.at(i).trimmed());
        return marked;
    };
    return mark(was, is, "-") + mark(is, was, "+");
}

// What differs between two snapshots: the files that came, went or changed.
QString differences(const QMap<QString, QByteArray>& before, const QMap<QString, QByteArray>& after)
{
    QStringList lines;
    for (auto it = before.cbegin(); it != before.cend(); ++it) {
        if (!after.contains(it.key()))
            lines << QStringLiteral("gone: ") + it.key();
        else if (after.value(it.key()) != it.value())
            lines << QStringLiteral("changed: ") + it.key() + changedLines(it.value(), after.value(it.key()));
    }
    for (auto it = after.cbegin(); it != after.cend(); ++it)
        if (!before.contains(it.key()))
            lines << QStringLiteral("new: ") + it.key();
    return lines.join(QLatin1Char('\n'));
}

// The roll printer with its cutter, the flatbed printer with its print areas.
enum class Bed { ROLL, FLAT };

class LookingChangesNothingTest : public roadtest::EditedJobRoad, public ::testing::WithParamInterface<Bed>
{
public:
    Printer printer() const override { return GetParam() == Bed::FLAT ? flatbedPrinter() : EditedJobRoad::printer(); }

    void SetUp() override
    {
        EditedJobRoad::SetUp();
        if (HasFatalFailure())
            return;
        // The program's own presenter: messages are guidance lines, questions are boxes. A box,
        // a question too, is noted and answered, so that the walk goes on and the test fails.
        rip::MsgIssue::setPresenter(std::make_shared<rip::GuiMsgPresenter>());
        i_watch.start();
    }

    void TearDown() override
    {
        i_watch.stop();
        EditedJobRoad::TearDown();
    }

    // A photo as a TIFF, spooled, then ripped with Job > RIP: its key, once its RIP data lie in
    // its folder ("" and a failure otherwise).
    QString rippedPhoto()
    {
        QImage photo(320, 200, QImage::Format_RGB32);
        for (int y = 0; y < photo.height(); ++y)
            for (int x = 0; x < photo.width(); ++x)
                photo.setPixel(x, y, qRgb(40 + x * 200 / photo.width(), 120, 60 + y * 180 / photo.height()));
        const QString file = i_root + QStringLiteral("/Input/photo.tif");
        QDir().mkpath(QFileInfo(file).absolutePath());
        EXPECT_TRUE(photo.save(file, "TIFF"));
        const QString key = spool(file);
        if (key.isEmpty())
            return {};
        onFirstJob(rip::ActionLiteral::M_JOB_RIP);
        rip::ClDirControler& store = *rip::ClDirControler::getInstance();
        if (!QTest::qWaitFor([&] { return store.isExistActualRipData(key) && isStatus(JobStatLiteral::IDX_JOB_STANDBY); }, 120000)) {
            ADD_FAILURE() << "not ripped: " << firstStatus().toStdString() << " " << messages().toStdString();
            return {};
        }
        return key;
    }

    // Everything the looks may not change: the job's folder (its documents and RIP data), its
    // layout's folder, the printer's conditions and the adjustment sets.
    QMap<QString, QByteArray> snapshot(const QString& key) const
    {
        rip::ClDirControler& store = *rip::ClDirControler::getInstance();
        const std::shared_ptr<rip::JobDir> job = store.getJobDir(key);
        const std::shared_ptr<rip::LayoutDir> layout = job ? store.getLayoutDir(job->getLayoutDir()) : nullptr;
        if (!job || !layout) {
            ADD_FAILURE() << "no job or layout " << key.toStdString();
            return {};
        }
        QMap<QString, QByteArray> out = filesBelow(job->getDir(), QStringLiteral("job"));
        out.insert(filesBelow(layout->getDir(), QStringLiteral("layout")));
        out.insert(filesBelow(i_env->queryConditionRootDir(1), QStringLiteral("conditions")));
        out.insert(filesBelow(i_env->queryAdjustRootDir(), QStringLiteral("adjust")));
        return out;
    }


    // Job > Properties on the first job; every tab of the dialog shown, then its OK. False when
    // no dialog showed.
    bool lookAtProperties(QStringList& seen)
    {
        bool shown = false;
        QTimer driver;
        driver.setInterval(20);
        QObject::connect(&driver, &QTimer::timeout, [&] {
            auto* dialog = dynamic_cast<rip::JobPropertyDialog*>(QApplication::activeModalWidget());
            if (dialog == nullptr || shown || !dialog->isVisible())
                return;
            shown = true;
            driver.stop();
            settle(dialog);
            visitTabs(dialog, dialog, QStringLiteral("properties"), [&seen](const QString& page) { seen << page; });
            QTest::mouseClick(dialog->findChild<QPushButton*>(L(rip::AbOkDialog::BTN_OK)), Qt::LeftButton);
        });
        driver.start();
        onFirstJob(rip::ActionLiteral::M_JOB_PROP);
        (void)QTest::qWaitFor([&] { return shown && QApplication::activeModalWidget() == nullptr; }, 30000);
        return shown;
    }

    testsupport::BoxWatch i_watch{true};
};

TEST_P(LookingChangesNothingTest, ShowingEveryTabOfTheEditorItsConditionsAndThePropertiesChangesNothing)
{
    const QString key = rippedPhoto();
    ASSERT_FALSE(key.isEmpty());
    QMap<QString, QByteArray> before = snapshot(key);
    ASSERT_TRUE(before.contains(QStringLiteral("job/Rip_001.bin"))) << QStringList(before.keys()).join(QLatin1Char(' ')).toStdString();
    // Each look against the files as the one before left them, so that each fault shows where
    // it was made.
    const auto unchanged = [&](const char* after) {
        rip::ClDirControler::getInstance()->disposeJobDir(key);
        const QMap<QString, QByteArray> now = snapshot(key);
        EXPECT_EQ(differences(before, now), QString()) << after;
        EXPECT_EQ(i_watch.take(), QStringList()) << after;
        before = now;
    };

    // The editor: every tab, then OK; again, every tab, then Cancel.
    for (const bool ok : {true, false}) {
        rip::AbJobEditor* editor = openEditor();
        ASSERT_NE(editor, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(editor));
        settle(editor);
        // The print-settings tab's calibration tab is among the pages: the profile has
        // calibrations.
        QWidget* calibration = editor->findChild<QWidget*>(QStringLiteral("pl___c222"));
        ASSERT_NE(calibration, nullptr);
        bool calibrationShown = false;
        int pages = 0;
        visitTabs(editor, editor, QStringLiteral("editor"), [&](const QString&) {
            ++pages;
            calibrationShown = calibrationShown || calibration->isVisible();
        });
        EXPECT_TRUE(calibrationShown);
        EXPECT_GE(pages, 20);
        ASSERT_TRUE(ok ? pressOk(editor) : pressCancel(editor)) << messages().toStdString();
        ASSERT_TRUE(QTest::qWaitFor([&] { return isStatus(JobStatLiteral::IDX_JOB_STANDBY); }, 10000)) << firstStatus().toStdString();
        unchanged(ok ? "every editor tab, then OK" : "every editor tab, then Cancel");
    }

    // The print-condition window from the editor: its first condition, every tab, closed; then
    // the editor's OK.
    {
        rip::AbJobEditor* editor = openEditor();
        ASSERT_NE(editor, nullptr);
        settle(editor);
        rip::AbEditableConditionControler* store = nullptr;
        rip::AbConditionWindow* window = openConditions(editor, &store);
        ASSERT_NE(window, nullptr);
        QStringList seen;
        visitTabs(window, window, QStringLiteral("conditions"), [&seen](const QString& page) { seen << page; });
        EXPECT_GE(seen.size(), 5) << seen.join(QLatin1Char(' ')).toStdString();
        QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("bt290o030")), Qt::LeftButton);
        ASSERT_TRUE(QTest::qWaitFor([store] { return !store->isConditionWindowAlive(); }, 10000));
        ASSERT_TRUE(pressOk(editor)) << messages().toStdString();
        ASSERT_TRUE(QTest::qWaitFor([&] { return isStatus(JobStatLiteral::IDX_JOB_STANDBY); }, 10000)) << firstStatus().toStdString();
        unchanged("every tab of the condition window, then the editor's OK");
    }

    // Job > Properties: every tab, then OK.
    QStringList seen;
    ASSERT_TRUE(lookAtProperties(seen));
    EXPECT_GE(seen.size(), 5) << seen.join(QLatin1Char(' ')).toStdString();
    unchanged("every tab of the job's properties, then OK");
}

INSTANTIATE_TEST_SUITE_P(Printers, LookingChangesNothingTest, ::testing::Values(Bed::ROLL, Bed::FLAT),
                         [](const auto& info) { return std::string(info.param == Bed::FLAT ? "Flatbed" : "Roll"); });

} // namespace
