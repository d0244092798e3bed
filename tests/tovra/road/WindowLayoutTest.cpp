// The windows of a job as an operator meets them on a fresh installation, at the sizes they open
// with: the job editor (every tab and sub-tab, on the roll and on the flatbed printer), the
// print-condition window, the job property dialog and the option dialog, each opened the way the
// menus and buttons open it, with the program's own message presenter. Every page is read as the
// operator reads it (support/LayoutAudit.h): values whole, captions whole and present, lists
// with whole rows, nothing outside its place or over a caption. No box opens.
//
// With TOVRA_TEST_SCREEN_DIR naming a folder, the pictures of docs/screens are kept there
// (scripts/screens.sh takes them under xvfb-run on the X platform).

#include "tovra/road/WorkstationFixture.h"

#include "cmn/widgets/NumberSpinner.h"
#include "cmn/widgets/WheelOnFocus.h"
#include "rip/condition/AbConditionWindow.h"
#include "rip/condition/AbEditableConditionControler.h"
#include "rip/condition/ConditionListPanel.h"
#include "rip/condition/ConditionPropGroup.h"
#include "cmn/widgets/StoppableList.h"
#include "rip/instance/ClassUtil.h"
#include "rip/literal/MethodLiteral.h"
#include "rip/editor/AbJobEditor.h"
#include "rip/editor/image/AbImageEditListPanel.h"
#include "rip/editor/image/AbImageEditPanel.h"
#include "rip/env/option/OptionDialog.h"
#include "rip/env/plotter/PlotterDialog.h"
#include "rip/env/port/AbSinglePortDialog.h"
#include "rip/env/version/VersionDialog.h"
#include "rip/info/JobPropertyDialog.h"
#include "rip/main/AbMainWindowActions.h"
#include "rip/notification/GuiMsgPresenter.h"
#include "rip/notification/MsgIssue.h"
#include "rip/prologue/StartupWindow.h"
#include "rip/properties/PropConditionWindow.h"
#include "rip/properties/PropEditorWindow.h"
#include "rip/properties/PropMainWindow.h"
#include "rip/properties/PropOptionDialog.h"
#include "rip/properties/PropPlotterDialog.h"
#include "rip/properties/PropPortDialog.h"
#include "rip/properties/PropPrnManageWindow.h"
#include "rip/properties/PropPropertyDialog.h"
#include "rip/properties/XmlEnv.h"
#include "rip/properties/XmlPrint.h"
#include "support/BoxWatch.h"
#include "support/LayoutAudit.h"
#include "support/WidgetInput.h"
#include "tovra/env/model/PrinterEnvDialog.h"
#include "tovra/env/model/PrinterRegisterDialog.h"
#include "tovra/model/PrinterPanel.h"
#include "tovra/model/PrnManageWindow.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>
#include <QImage>
#include <QListView>
#include <QListWidget>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QTableView>

#include <functional>

// Sizes as an operator reads them in a failure.
inline void PrintTo(const QSize& size, std::ostream* os)
{
    *os << size.width() << " x " << size.height();
}

namespace {

using rip::JobStatLiteral;
using tovratest::L;

class WindowLayoutTest : public roadtest::WorkstationRoadTest
{
public:
    // The columns longer than their window can show at its default size, which scroll: the
    // layout tab's edit column and the tiling tab's setup column.
    inline static const QStringList SCROLLING_PANES{QStringLiteral("sp____edt"), QStringLiteral("sp____set")};

    void SetUp() override
    {
        WorkstationRoadTest::SetUp();
        if (HasFatalFailure())
            return;
        // Boxes as the program shows them; one that opens is noted and answered, so that the
        // test goes on and fails. A question is a box; the operator answers it as the walk
        // goes on.
        rip::MsgIssue::setPresenter(std::make_shared<rip::GuiMsgPresenter>());
        i_watch.start();
    }

    void TearDown() override
    {
        i_watch.stop();
        EXPECT_EQ(i_watch.take(), QStringList()) << "boxes opened";
        WorkstationRoadTest::TearDown();
    }

    // An A3 poster of PostScript, a JPEG and a TIFF, as a shop gets them, in the input folder.
    QStringList writeInputs()
    {
        const QString folder = i_root + QStringLiteral("/Input/");
        QDir().mkpath(folder);
        QStringList files;
        const QString poster = folder + QStringLiteral("poster-a3.ps");
        EXPECT_TRUE(testsupport::writeFile(poster, "%!PS-Adobe-3.0\n%%BoundingBox: 0 0 842 1191\n"
                                                   "<< /PageSize [842 1191] >> setpagedevice\n"
                                                   "0 0.4 1 0 setcmykcolor 0 0 842 1191 rectfill\n"
                                                   "1 0 0 0 setcmykcolor 120 200 600 700 rectfill\n"
                                                   "0 0 0 1 setcmykcolor /Helvetica findfont 96 scalefont setfont\n"
                                                   "150 1000 moveto (POSTER) show\nshowpage\n"));
        files << poster;
        QImage photo(640, 427, QImage::Format_RGB32);
        for (int y = 0; y < photo.height(); ++y)
            for (int x = 0; x < photo.width(); ++x)
                photo.setPixel(x, y, qRgb(40 + x * 200 / photo.width(), 120, 60 + y * 180 / photo.height()));
        EXPECT_TRUE(photo.save(folder + QStringLiteral("photo.jpg"), "JPEG"));
        files << folder + QStringLiteral("photo.jpg");
        QImage scan(400, 300, QImage::Format_RGB32);
        scan.fill(QColor(230, 200, 60));
        EXPECT_TRUE(scan.save(folder + QStringLiteral("scan.tif"), "TIFF"));
        files << folder + QStringLiteral("scan.tif");
        return files;
    }

    // The files spooled (the three inputs when none are given); the editor opened on all their
    // jobs with Job > Edit.
    rip::AbJobEditor* openEditor(QStringList files = {})
    {
        if (files.isEmpty())
            files = writeInputs();
        dropOnJobList(files);
        if (!waitForJobs(int(files.size()), JobStatLiteral::IDX_JOB_STANDBY, 90000)) {
            ADD_FAILURE() << "the files did not spool: " << firstStatus().toStdString();
            return nullptr;
        }
        QTest::qWait(rip::AbMainWindowActions::COMMAND_PAUSE_MSEC + 50);
        selectAllRows();
        return edit();
    }

    // Job > Edit on the jobs selected; the editor once it has settled (null when none opened).
    rip::AbJobEditor* edit()
    {
        trigger(rip::ActionLiteral::M_JOB_EDIT);
        rip::EditorControler& controler = rip::EditorControler::getInstance();
        if (!QTest::qWaitFor([&] { return controler.isJobEditorAlive(); }, 20000)) {
            ADD_FAILURE() << "no editor opened";
            return nullptr;
        }
        rip::AbJobEditor* editor = controler.getJobEditor();
        if (!QTest::qWaitForWindowExposed(editor) || !settle(editor))
            ADD_FAILURE() << "the editor did not settle";
        return editor;
    }

    // The faults of the window as it shows now, each noted once with where it was seen.
    void audit(QWidget* window, const QString& where)
    {
        for (const QString& fault : testsupport::layoutFaults(window, SCROLLING_PANES))
            if (!i_faults.contains(fault))
                i_faults.insert(fault, where);
    }

    QString faults() const
    {
        QStringList lines;
        for (auto it = i_faults.cbegin(); it != i_faults.cend(); ++it)
            lines << it.value() + QLatin1String(" | ") + it.key();
        return lines.join(QLatin1Char('\n'));
    }

    // The picture of the window, kept in TOVRA_TEST_SCREEN_DIR under that name.
    static void keep(QWidget* window, const QString& name)
    {
        const QString folder = qEnvironmentVariable("TOVRA_TEST_SCREEN_DIR");
        if (folder.isEmpty())
            return;
        QCoreApplication::processEvents();
        EXPECT_TRUE(window->grab().save(QDir(folder).filePath(name))) << name.toStdString();
    }

    // The widget at the end of the path of component names ("pl___t200/pl____edt"), each name
    // looked for inside the widget of the one before.
    template <class W = QWidget>
    static W* at(QWidget* top, const QString& path)
    {
        const QStringList names = path.split(QLatin1Char('/'));
        QWidget* found = top;
        for (int i = 0; i + 1 < names.size() && found != nullptr; ++i)
            found = found->findChild<QWidget*>(names.at(i));
        // The last name may also be that of the pane around the widget: the widget of the type.
        W* typed = found != nullptr ? found->findChild<W*>(names.last()) : nullptr;
        EXPECT_NE(typed, nullptr) << path.toStdString();
        return typed;
    }

    // A click on the button (on the indicator of a check box or radio button, which takes it).
    static void click(QWidget* window, QAbstractButton* button)
    {
        if (button == nullptr)
            return;
        const bool indicator = qobject_cast<QCheckBox*>(button) || qobject_cast<QRadioButton*>(button);
        QTest::mouseClick(button, Qt::LeftButton, {}, indicator ? QPoint(6, button->height() / 2) : button->rect().center());
        settle(window);
    }

    // The page brought to the front by a click on its tab, in every tab pane around it.
    static void front(QWidget* window, QWidget* page)
    {
        QList<QPair<QTabWidget*, int>> tabs;
        for (QWidget* at = page; at != nullptr && at != window; at = at->parentWidget()) {
            auto* pane = at->parentWidget() != nullptr ? qobject_cast<QTabWidget*>(at->parentWidget()->parentWidget()) : nullptr;
            if (pane != nullptr && pane->indexOf(at) >= 0)
                tabs.prepend({pane, pane->indexOf(at)});
        }
        for (const auto& [pane, index] : tabs) {
            if (pane->currentIndex() != index)
                QTest::mouseClick(pane->tabBar(), Qt::LeftButton, {}, pane->tabBar()->tabRect(index).center());
            settle(window);
        }
        EXPECT_TRUE(page->isVisible()) << page->objectName().toStdString();
    }

    // The scroll pane around the widget scrolled until the widget's top is the pane's top.
    static void scrollTo(QWidget* widget)
    {
        for (QWidget* at = widget->parentWidget(); at != nullptr; at = at->parentWidget()) {
            if (auto* pane = qobject_cast<QScrollArea*>(at); pane != nullptr && pane->widget() != nullptr) {
                pane->verticalScrollBar()->setValue(widget->mapTo(pane->widget(), QPoint(0, 0)).y());
                QCoreApplication::processEvents();
                return;
            }
        }
    }

    // The editor's cancel; a question about changes is answered yes. Until the window is gone.
    bool cancel(rip::AbJobEditor* editor)
    {
        QPointer<rip::AbJobEditor> open(editor);
        QTest::mouseClick(at<QPushButton>(editor, QStringLiteral("bt302o001")), Qt::LeftButton);
        return QTest::qWaitFor([&] {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            return open.isNull();
        }, 30000);
    }

    // The audit of the window and, with TOVRA_TEST_SCREEN_DIR, its picture.
    void look(QWidget* window, const QString& picture)
    {
        audit(window, picture);
        keep(window, picture);
    }

    // Runs the check on the modal dialog of that type as soon as it shows (opened by the step),
    // then closes it with its close box. False when no such dialog showed.
    template <class D>
    static bool whileModal(const std::function<void()>& open, const std::function<void(D*)>& check)
    {
        bool seen = false;
        QPointer<QWidget> shown;
        QTimer driver;
        driver.setInterval(20);
        QObject::connect(&driver, &QTimer::timeout, [&] {
            auto* dialog = dynamic_cast<D*>(QApplication::activeModalWidget());
            if (dialog == nullptr || seen || !dialog->isVisible())
                return;
            seen = true;
            shown = dialog;
            driver.stop();
            settle(dialog);
            check(dialog);
            dialog->close();
        });
        driver.start();
        open();
        // Until the dialog has gone (the one that opened it may still be up).
        (void)QTest::qWaitFor([&] { return seen && (shown.isNull() || !shown->isVisible()); }, 20000);
        return seen;
    }

    testsupport::BoxWatch i_watch{false};
    QMap<QString, QString> i_faults;
};

// The editor opens at the size its settings give on a fresh installation (900 x 750), and every
// page of every tab shows its values whole at that size.
TEST_F(WindowLayoutTest, TheRollEditorShowsEveryPageWholeAtItsDefaultSize)
{
    rip::AbJobEditor* editor = openEditor();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->size(), QSize(900, 750));
    // The three jobs laid out side by side, as the operator has them with the placement's
    // rearrange button; the column back at its top.
    QWidget* layoutTab = at(editor, QStringLiteral("pl___t200"));
    ASSERT_NE(layoutTab, nullptr);
    QAbstractButton* rearrange = at<QAbstractButton>(layoutTab, QStringLiteral("pl___e210/bt404o009"));
    ASSERT_NE(rearrange, nullptr);
    scrollTo(rearrange);
    click(editor, rearrange);
    scrollTo(at(layoutTab, QStringLiteral("pl____bas")));
    look(editor, QStringLiteral("job-editor.png"));
    visitTabs(editor, editor, QStringLiteral("editor"), [&](const QString& page) { audit(editor, page); });

    // The layout tab: two of the three jobs selected, the photo alone, then the poster alone,
    // scaled, and its groups one by one.
    front(editor, layoutTab);
    // The dividers where a first start puts them: the job list and the edit column 500 pixels
    // wide, the job list 100 of them.
    EXPECT_EQ(at<QSplitter>(layoutTab, QStringLiteral("pp_____hm"))->sizes().value(0), 500);
    EXPECT_EQ(at<QSplitter>(layoutTab, QStringLiteral("pp_____he"))->sizes().value(0), 100);
    auto* jobs = dynamic_cast<rip::AbImageEditPanel*>(layoutTab)->getListPanel()->findChild<QListView*>();
    ASSERT_NE(jobs, nullptr);
    // Clicks apart enough not to make a double click.
    const auto pick = [&](int i, Qt::KeyboardModifiers keys) {
        QTest::qWait(QApplication::doubleClickInterval() + 20);
        QTest::mouseClick(jobs->viewport(), Qt::LeftButton, keys, jobs->visualRect(jobs->model()->index(i, 0)).center());
        settle(editor);
    };
    const auto selected = [layoutTab] { return dynamic_cast<rip::AbImageEditPanel*>(layoutTab)->forceGetEditingJobs().size(); };
    pick(1, Qt::ControlModifier);
    if (selected() != 2)
        pick(0, Qt::ControlModifier);
    EXPECT_EQ(selected(), 2);
    audit(editor, QStringLiteral("layout tab, two jobs selected"));
    pick(1, Qt::NoModifier);
    EXPECT_EQ(selected(), 1);
    look(editor, QStringLiteral("layout-tab.png"));
    pick(0, Qt::NoModifier);
    EXPECT_EQ(selected(), 1);
    click(editor, at<QAbstractButton>(layoutTab, QStringLiteral("pl___u110/cb___v008")));
    look(editor, QStringLiteral("layout-basic.png"));
    scrollTo(at(layoutTab, QStringLiteral("pl____img")));
    look(editor, QStringLiteral("layout-trimming.png"));
    scrollTo(at(layoutTab, QStringLiteral("pl____plc")));
    look(editor, QStringLiteral("layout-placement-info.png"));
    scrollTo(at(layoutTab, QStringLiteral("pl___e300")));
    look(editor, QStringLiteral("layout-paneling-label.png"));
    for (int i = 0; i < 2; ++i)
        click(editor, at<QAbstractButton>(layoutTab, QStringLiteral("bt403o017")));
    look(editor, QStringLiteral("layout-preview-roll.png"));

    // The divider between the job list and the edit column dragged far to the right, as the
    // operator drags it: the edit column keeps the width of its widest row.
    auto* edit = at<QSplitter>(layoutTab, QStringLiteral("pp_____he"));
    QWidget* handle = edit->handle(1);
    QTest::mousePress(handle, Qt::LeftButton, {}, handle->rect().center());
    QTest::mouseMove(handle, handle->rect().center() + QPoint(300, 0));
    QTest::mouseRelease(handle, Qt::LeftButton, {}, handle->rect().center() + QPoint(300, 0));
    settle(editor);
    EXPECT_GT(edit->sizes().value(0), 100) << "the divider moved";
    audit(editor, QStringLiteral("layout tab, divider dragged"));

    // The colour tab: matching, a colour-adjust set made and its curves, the replacement tabs.
    QWidget* colourTab = at(editor, QStringLiteral("pl___t201"));
    ASSERT_NE(colourTab, nullptr);
    front(editor, at(colourTab, QStringLiteral("pl___p101")));
    look(editor, QStringLiteral("colour-tab-matching.png"));
    QWidget* adjust = at(colourTab, QStringLiteral("pl___p100"));
    front(editor, adjust);
    auto* setName = at<QLineEdit>(adjust, QStringLiteral("xf506____"));
    ASSERT_NE(setName, nullptr);
    QTest::mouseClick(setName, Qt::LeftButton);
    QTest::keyClicks(setName, QStringLiteral("Demo"));
    click(editor, at<QAbstractButton>(adjust, QStringLiteral("bt502o006")));
    front(editor, at(adjust, QStringLiteral("pl_d_p104")));
    look(editor, QStringLiteral("colour-adjust-density.png"));
    front(editor, at(adjust, QStringLiteral("pl___p113m")));
    look(editor, QStringLiteral("colour-adjust-limit-multi.png"));
    front(editor, at(adjust, QStringLiteral("pl___p117")));
    look(editor, QStringLiteral("colour-adjust-linearisation.png"));
    front(editor, at(adjust, QStringLiteral("pl_k_p104")));
    look(editor, QStringLiteral("colour-adjust-kratio.png"));
    for (const auto& [page, picture] : {std::pair{"pl___r200", "colour-replace-mono.png"}, {"pl___r100", "colour-replace-multi.png"},
                                        {"pl___r300", "colour-replace-gradation.png"}, {"pl___r500", "colour-replace-collections.png"},
                                        {"pl___r401", "colour-replace-scanner.png"}}) {
        front(editor, at(colourTab, QStringLiteral("pl___r000/") + QLatin1String(page)));
        look(editor, QLatin1String(picture));
    }

    // The print-settings tab.
    QWidget* printTab = at(editor, QStringLiteral("pl___t202"));
    ASSERT_NE(printTab, nullptr);
    for (const auto& [page, picture] : {std::pair{"pl___c201", "print-settings-profile.png"}, {"pl___p000", "print-mode-colour.png"},
                                        {"pl___p400", "print-settings-device-adjust.png"},
                                        {"pl___c222", "print-settings-calibration.png"}}) {
        front(editor, at(printTab, QLatin1String(page)));
        look(editor, QLatin1String(picture));
    }

    EXPECT_TRUE(i_faults.isEmpty()) << faults().toStdString();
    EXPECT_TRUE(cancel(editor));
}

// Tile mode on the poster alone: the layout tab's tiling button brings the tiling tab, whose
// pages and preview modes show whole at the editor's default size.
TEST_F(WindowLayoutTest, TheTilingTabShowsEveryPageWholeAtTheEditorsDefaultSize)
{
    rip::AbJobEditor* editor = openEditor({writeInputs().first()});
    ASSERT_NE(editor, nullptr);
    click(editor, at<QAbstractButton>(editor, QStringLiteral("pl___t203/bt___t203")));
    QWidget* tileTab = editor->getTileEditPanel();
    ASSERT_NE(tileTab, nullptr);
    ASSERT_EQ(editor->getTabbedPane()->currentWidget(), tileTab);
    look(editor, QStringLiteral("tiling-setup.png"));
    visitTabs(editor, tileTab, QStringLiteral("editor/tiling"), [&](const QString& page) { audit(editor, page); });
    // Tiles of 5 x 6 inches, divided as the operator types and presses Divide.
    for (const auto& [field, size] : {std::pair{"pl___e421/sn______s", "5"}, {"pl___e421/sn______f", "6"}}) {
        auto* spinner = at<QAbstractSpinBox>(tileTab, QLatin1String(field));
        ASSERT_NE(spinner, nullptr);
        auto* text = spinner->findChild<QLineEdit*>();
        QTest::mouseClick(text, Qt::LeftButton);
        text->selectAll();
        QTest::keyClicks(text, QLatin1String(size));
        QTest::keyClick(text, Qt::Key_Return);
        settle(editor);
    }
    click(editor, at<QAbstractButton>(tileTab, QStringLiteral("pl___e421/bt___o027")));
    audit(editor, QStringLiteral("tiling, divided"));
    click(editor, at<QAbstractButton>(tileTab, QStringLiteral("rb___o811")));
    look(editor, QStringLiteral("tile-preview-size.png"));
    click(editor, at<QAbstractButton>(tileTab, QStringLiteral("rb___o812")));
    look(editor, QStringLiteral("tile-preview-tiles.png"));
    QTabWidget* tilePages = tileTab->findChild<QTabWidget*>();
    ASSERT_NE(tilePages, nullptr);
    front(editor, tilePages->widget(tilePages->count() - 1));
    look(editor, QStringLiteral("tiling-layout.png"));
    click(editor, at<QAbstractButton>(tileTab, QStringLiteral("bt403o017")));
    look(editor, QStringLiteral("tile-layout-preview.png"));

    EXPECT_TRUE(i_faults.isEmpty()) << faults().toStdString();
    EXPECT_TRUE(cancel(editor));
}

// The print-condition window, opened with the editor's conditions button on the demo printer's
// condition: it opens at the size of a first start (as wide as its tabs need, where that is
// more) and shows every tab whole there, each tab after taking the edited job's settings.
TEST_F(WindowLayoutTest, TheConditionWindowShowsEveryTabWholeWithTheJobsValues)
{
    rip::AbJobEditor* editor = openEditor({writeInputs().first()});
    ASSERT_NE(editor, nullptr);
    rip::AbEditableConditionControler* store = nullptr;
    rip::AbConditionWindow* window = openConditions(editor, &store);
    ASSERT_NE(window, nullptr);
    // The size of a first start, wider only where its tabs need more to show their values.
    EXPECT_EQ(window->size(), QSize(440, 400).expandedTo(window->minimumSizeHint()));
    EXPECT_LT(window->width(), 600);
    audit(window, QStringLiteral("condition"));
    // The hot-folder tab's picture is the workstation's own, on the demo installation's folders
    // (scripts/screens.sh).
    const std::pair<const char*, const char*> tabs[] = {
        {"pl___c810", nullptr},                          {"pl___t200", "condition-window-image.png"},
        {"pl___t201", "condition-window-colour.png"},     {"pl___t202", "condition-window-print.png"},
        {"pl___t210", "condition-window-cut.png"},        {"pl___p500", "condition-window-area.png"}};
    for (const auto& [name, picture] : tabs) {
        QWidget* tab = window->getPropGroup()->findChild<QWidget*>(QLatin1String(name));
        if (tab == nullptr)
            continue;
        front(window, tab);
        for (QPushButton* take : tab->findChildren<QPushButton*>())
            if (take->isVisible() && take->isEnabled()
                && (take->objectName().endsWith(QLatin1String("o037")) || take->objectName().endsWith(QLatin1String("o036"))))
                click(window, take);
        settle(window);
        if (picture != nullptr)
            look(window, QLatin1String(picture));
        else
            audit(window, QLatin1String(name));
        visitTabs(window, tab, QLatin1String(name), [&](const QString& page) { audit(window, page); });
    }
    EXPECT_TRUE(i_faults.isEmpty()) << faults().toStdString();
    QTest::mouseClick(at<QPushButton>(window, QStringLiteral("bt290o030")), Qt::LeftButton);
    EXPECT_TRUE(QTest::qWaitFor([store] { return !store->isConditionWindowAlive(); }, 10000));
    EXPECT_TRUE(cancel(editor));
}

// The poster ripped and printed from the job list (the main window's picture), then Job >
// Properties: the dialog opens at the size of a first start (as wide as its tabs need, where
// that is more) and shows every tab whole.
TEST_F(WindowLayoutTest, TheJobPropertyDialogShowsEveryTabWholeForAPrintedJob)
{
    dropOnJobList({writeInputs().first()});
    ASSERT_TRUE(waitForStatus(JobStatLiteral::IDX_JOB_STANDBY)) << firstStatus().toStdString();
    QTest::qWait(rip::AbMainWindowActions::COMMAND_PAUSE_MSEC + 50);
    selectFirstRow();
    trigger(rip::ActionLiteral::M_JOB_RIP_PRN);
    ASSERT_TRUE(QTest::qWaitFor([this] { return firstStatus() == JobStatLiteral::getStatusName(JobStatLiteral::IDX_JOB_PRINTED); }, 120000))
        << firstStatus().toStdString();
    settle(i_window);
    look(i_window, QStringLiteral("job-list-printed.png"));
    QTest::qWait(rip::AbMainWindowActions::COMMAND_PAUSE_MSEC + 50);
    selectFirstRow();
    ASSERT_TRUE(whileModal<rip::JobPropertyDialog>([this] { trigger(rip::ActionLiteral::M_JOB_PROP); }, [&](rip::JobPropertyDialog* dialog) {
        EXPECT_GE(dialog->width(), 300);
        EXPECT_GE(dialog->height(), 400);
        look(dialog, QStringLiteral("job-property-file.png"));
        visitTabs(dialog, dialog, QStringLiteral("properties"), [&](const QString& page) { audit(dialog, page); });
        if (QWidget* mode = dialog->findChild<QWidget*>(QStringLiteral("pl___t202"))) {
            front(dialog, mode);
            look(dialog, QStringLiteral("job-property-print-mode-inch.png"));
        }
    }));
    EXPECT_TRUE(i_faults.isEmpty()) << faults().toStdString();
}

// Environment > Options: every page shows whole, with the titles of its groups.
TEST_F(WindowLayoutTest, TheOptionDialogShowsEveryPageWholeWithItsGroupTitles)
{
    ASSERT_TRUE(whileModal<rip::OptionDialog>([this] { trigger(rip::ActionLiteral::M_ENV_OPTION); }, [&](rip::OptionDialog* dialog) {
        visitTabs(dialog, dialog, QStringLiteral("options"), [&](const QString& page) { audit(dialog, page); });
    }));
    EXPECT_TRUE(i_faults.isEmpty()) << faults().toStdString();
}

// A printer of another model than the demo's, with a job of a method: every page of its editor
// shows whole at the default size, and the pages and groups that model has are pictured.
struct ModelCase
{
    const char* model;
    const char* sub;
    qint32 method;
    // Pictures of a page given by the path of component names under the editor; on flatbed
    // printers, of the layout tab scrolled to a group ("" for its top, "preview" zoomed in).
    QList<std::pair<const char*, const char*>> pictures;
};

void PrintTo(const ModelCase& c, std::ostream* os)
{
    *os << c.model << c.sub << " method " << c.method;
}

class ModelLayoutTest : public WindowLayoutTest, public ::testing::WithParamInterface<ModelCase>
{
public:
    QString modelCode() const override { return QLatin1String(GetParam().model); }
    QString modelSubCode() const override { return QLatin1String(GetParam().sub); }
};

class FlatbedLayoutTest : public ModelLayoutTest
{
};

class RollModelLayoutTest : public ModelLayoutTest
{
};

TEST_P(FlatbedLayoutTest, TheEditorShowsEveryPageWholeAtItsDefaultSize)
{
    rip::AbJobEditor* editor = openEditor({writeInputs().first()});
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->size(), QSize(900, 750));
    visitTabs(editor, editor, QStringLiteral("editor"), [&](const QString& page) { audit(editor, page); });
    QWidget* layoutTab = at(editor, QStringLiteral("pl___t200"));
    ASSERT_NE(layoutTab, nullptr);
    for (const auto& [where, picture] : GetParam().pictures) {
        const QString name = QLatin1String(where);
        if (name.startsWith(QLatin1String("conditions/"))) {
            // A tab of the print-condition window.
            rip::AbConditionWindow* conditions = openConditions(editor);
            ASSERT_NE(conditions, nullptr);
            QWidget* tab = at(conditions->getPropGroup(), name.mid(11));
            ASSERT_NE(tab, nullptr);
            front(conditions, tab);
            look(conditions, QLatin1String(picture));
            continue;
        }
        if (name == QLatin1String("preview")) {
            front(editor, layoutTab);
            for (int i = 0; i < 2; ++i)
                click(editor, at<QAbstractButton>(layoutTab, QStringLiteral("bt403o017")));
        } else if (name.isEmpty()) {
            front(editor, layoutTab);
        } else {
            QWidget* page = editor->findChild<QWidget*>(name);
            ASSERT_NE(page, nullptr) << where;
            if (layoutTab->isAncestorOf(page)) {
                front(editor, layoutTab);
                scrollTo(page);
            } else {
                front(editor, page);
            }
        }
        look(editor, QLatin1String(picture));
    }
    EXPECT_TRUE(i_faults.isEmpty()) << faults().toStdString();
    EXPECT_TRUE(cancel(editor));
}

INSTANTIATE_TEST_SUITE_P(
    Models, FlatbedLayoutTest,
    ::testing::Values(ModelCase{"0302", "01", rip::MethodLiteral::IDX_COLOR, {{"", "layout-flatbed-area-info.png"}, {"preview", "layout-preview-flatbed.png"},
                                                 {"pl___p500", "print-area-030201.png"},
                                                 {"conditions/pl___p500", "condition-window-area.png"}}},
                      ModelCase{"0402", "01", rip::MethodLiteral::IDX_COLOR, {{"pl___p500", "print-area-040201.png"}}},
                      ModelCase{"0402", "03", rip::MethodLiteral::IDX_COLOR,
                                {{"pl___e500", "layout-led-adjustment.png"}, {"pl___o115", "layout-regmark-composite.png"}}},
                      ModelCase{"0601", "01", rip::MethodLiteral::IDX_COLOR, {{"pl___e500", "layout-regmark-adjustment.png"}}},
                      ModelCase{"0601", "02", rip::MethodLiteral::IDX_COLOR, {{"pl___p500", "print-area-060102.png"}}}),
    [](const auto& info) { return std::string(info.param.model) + info.param.sub; });

TEST_P(RollModelLayoutTest, TheEditorShowsEveryPageWholeAtItsDefaultSize)
{
    const qint32 method = GetParam().method;
    rip::AbJobTableModel* list = i_window->getTabler()->getListModel(method);
    ASSERT_NE(list, nullptr) << "the model offers the method";
    // The job list of the method, chosen as the operator chooses it.
    auto* methods = at<QComboBox>(i_window, QStringLiteral("mx002____"));
    ASSERT_NE(methods, nullptr);
    const int index = methods->findText(rip::MethodLiteral::getMethodName(method));
    ASSERT_GE(index, 0);
    methods->setCurrentIndex(index);
    settle(i_window);
    dropOnJobList({writeInputs().first()});
    const QString standby = JobStatLiteral::getStatusName(JobStatLiteral::IDX_JOB_STANDBY);
    ASSERT_TRUE(QTest::qWaitFor([&] {
        return list->getRowCount() == 1 && list->getJob(0)->getString(L(rip::JobInfo::STAT)) == standby
               && rip::JobControler::getInstance().getExecutingJobCount() == 0;
    }, 90000));
    QTest::qWait(rip::AbMainWindowActions::COMMAND_PAUSE_MSEC + 50);
    selectFirstRow();
    rip::AbJobEditor* editor = edit();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->size(), QSize(900, 750));
    visitTabs(editor, editor, QStringLiteral("editor"), [&](const QString& page) { audit(editor, page); });
    for (const auto& [path, picture] : GetParam().pictures) {
        QWidget* page = at(editor, QLatin1String(path));
        ASSERT_NE(page, nullptr) << path;
        front(editor, page);
        look(editor, QLatin1String(picture));
    }
    EXPECT_TRUE(i_faults.isEmpty()) << faults().toStdString();
    EXPECT_TRUE(cancel(editor));
}

INSTANTIATE_TEST_SUITE_P(
    Models, RollModelLayoutTest,
    ::testing::Values(ModelCase{"0205", "01", rip::MethodLiteral::IDX_COLOR, {{"pl___t202/pl___p000", "print-mode-head-units.png"}}},
                      ModelCase{"0102", "01", rip::MethodLiteral::IDX_RIP_SEP,
                               {{"pl___t202/pl___p000", "print-mode-separation.png"},
                                {"pl___t202/pl___t207", "print-settings-am-screen.png"},
                                {"pl___t201/pl___t206", "separation-curve.png"}}}),
    [](const auto& info) { return std::string(info.param.model) + info.param.sub; });

// The special-colour pages after the print-settings tab's special ink set White Clear was
// chosen, then the curves of a colour-adjust set on a profile of version 2 (single ink limit,
// gray): every page shows whole at the editor's default size.
TEST_F(WindowLayoutTest, TheSpecialColourAndVersion2CurvePagesShowWhole)
{
    rip::AbJobEditor* editor = openEditor({writeInputs().first()});
    ASSERT_NE(editor, nullptr);
    QWidget* mode = at(editor, QStringLiteral("pl___t202/pl___p000"));
    ASSERT_NE(mode, nullptr);
    front(editor, mode);
    auto* inkSets = at<QListWidget>(mode, QStringLiteral("lt603____"));
    ASSERT_NE(inkSets, nullptr);
    const QList<QListWidgetItem*> whiteClear = inkSets->findItems(QStringLiteral("White Clear"), Qt::MatchExactly);
    ASSERT_EQ(whiteClear.size(), 1);
    inkSets->scrollToItem(whiteClear.first());
    QTest::mouseClick(inkSets->viewport(), Qt::LeftButton, {}, inkSets->visualItemRect(whiteClear.first()).center());
    settle(editor);
    QWidget* special = at(editor, QStringLiteral("pl___t201/pl___p600"));
    ASSERT_NE(special, nullptr);
    front(editor, special);
    visitTabs(editor, special, QStringLiteral("editor/Colour/special"), [&](const QString& page) { audit(editor, page); });
    for (const auto& [page, picture] : {std::pair{"pl___t208", "colour-tab-special-emphasis.png"},
                                        {"pl___t209", "colour-tab-special-composition.png"}, {"pl___p113", "colour-tab-special-limits.png"}}) {
        front(editor, at(special, QLatin1String(page)));
        look(editor, QLatin1String(picture));
    }

    // The layout's profile of version 2, as the profile table sets it.
    const std::shared_ptr<rip::XmlPrint> print = editor->getEditingPrintParam();
    ASSERT_TRUE(print);
    print->setDeviceProfileName(QStringLiteral("RT1620C_GlossyVinyl_720x720_v2.icc"));
    editor->reportProfileChanged();
    settle(editor);
    QWidget* adjust = at(editor, QStringLiteral("pl___t201/pl___p100"));
    ASSERT_NE(adjust, nullptr);
    front(editor, adjust);
    auto* setName = at<QLineEdit>(adjust, QStringLiteral("xf506____"));
    ASSERT_NE(setName, nullptr);
    QTest::mouseClick(setName, Qt::LeftButton);
    QTest::keyClicks(setName, QStringLiteral("Demo"));
    click(editor, at<QAbstractButton>(adjust, QStringLiteral("bt502o006")));
    visitTabs(editor, adjust, QStringLiteral("editor/Colour/adjust v2"), [&](const QString& page) { audit(editor, page); });
    front(editor, at(adjust, QStringLiteral("pl___p113s")));
    look(editor, QStringLiteral("colour-adjust-limit-single.png"));
    front(editor, at(adjust, QStringLiteral("pl___p112")));
    look(editor, QStringLiteral("colour-adjust-gray.png"));
    EXPECT_TRUE(i_faults.isEmpty()) << faults().toStdString();
    EXPECT_TRUE(cancel(editor));
}

// A PDF with the spot colours CutContour (a cut colour, named so on the option dialog's cut
// page) and Gold: the cut tab lists CutContour; its pages show whole, the cut-line box does not
// widen the left pane when a line is selected, and a cut set registered under a shop's name
// shows that whole name.
TEST_F(WindowLayoutTest, TheCutTabShowsTheCutLinesOfASpotColourWhole)
{
    onOptionPage(rip::OptionDialog::PNL_CUT, [](QWidget* page) {
        auto* name = page->findChild<QLineEdit*>(QStringLiteral("xf750____"));
        ASSERT_NE(name, nullptr);
        QTest::keyClicks(name, QStringLiteral("CutContour"));
        QTest::mouseClick(page->findChild<QPushButton*>(QStringLiteral("bt751o006")), Qt::LeftButton);
    });
    ASSERT_FALSE(HasFatalFailure());
    QTest::qWait(rip::AbMainWindowActions::COMMAND_PAUSE_MSEC + 50);
    const QString pdf = i_root + QStringLiteral("/Input/contour.pdf");
    ASSERT_TRUE(testsupport::writeFile(pdf, roadtest::spotColourPdf()));
    rip::AbJobEditor* editor = openEditor({pdf});
    ASSERT_NE(editor, nullptr);
    QWidget* cut = at(editor, QStringLiteral("pl___t210"));
    ASSERT_NE(cut, nullptr);
    front(editor, cut);
    auto* lines = at(cut, QStringLiteral("pl___p700"))->findChild<QTableView*>();
    ASSERT_NE(lines, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([lines] { return lines->model()->rowCount() > 0; }, 20000));
    auto* preview = at<QSplitter>(cut, QStringLiteral("pl___p700/pp______p"));
    ASSERT_NE(preview, nullptr);
    const int left = preview->sizes().value(0);
    QTest::mouseClick(lines->viewport(), Qt::LeftButton, {}, lines->visualRect(lines->model()->index(0, 0)).center());
    settle(editor);
    EXPECT_EQ(preview->sizes().value(0), left) << "the left pane kept its width";
    look(editor, QStringLiteral("cut-tab-lines.png"));

    // A new cut set typed into the box and registered.
    auto* sets = at<QComboBox>(cut, QStringLiteral("pl___p700/mx750____"));
    ASSERT_NE(sets, nullptr);
    QTest::mouseClick(sets->lineEdit(), Qt::LeftButton);
    sets->lineEdit()->selectAll();
    QTest::keyClicks(sets->lineEdit(), QStringLiteral("OP5cut"));
    click(editor, at<QAbstractButton>(cut, QStringLiteral("pl___p700/bt510o006")));
    EXPECT_EQ(sets->currentText(), QStringLiteral("OP5cut"));
    sets->lineEdit()->setCursorPosition(sets->lineEdit()->text().size());
    audit(editor, QStringLiteral("cut set OP5cut"));
    front(editor, at(cut, QStringLiteral("pl___p701")));
    look(editor, QStringLiteral("cut-tab-setup.png"));
    EXPECT_TRUE(i_faults.isEmpty()) << faults().toStdString();
    EXPECT_TRUE(cancel(editor));
}

// A job of two pages opens page by page; the colour tab lists its pages.
TEST_F(WindowLayoutTest, TheColourTabOfAJobOfTwoPagesShowsItsPagesWhole)
{
    const QString file = i_root + QStringLiteral("/Input/two-pages.ps");
    QDir().mkpath(i_root + QStringLiteral("/Input"));
    ASSERT_TRUE(testsupport::writeFile(file, "%!PS-Adobe-3.0\n%%Pages: 2\n%%BoundingBox: 0 0 420 297\n"
                                             "<< /PageSize [420 297] >> setpagedevice\n"
                                             "%%Page: 1 1\n1 0 0 0 setcmykcolor 0 0 420 297 rectfill showpage\n"
                                             "%%Page: 2 2\n0 1 0 0 setcmykcolor 0 0 420 297 rectfill showpage\n%%EOF\n"));
    rip::AbJobEditor* editor = openEditor({file});
    ASSERT_NE(editor, nullptr);
    QWidget* colour = at(editor, QStringLiteral("pl___t201"));
    ASSERT_NE(colour, nullptr);
    front(editor, colour);
    look(editor, QStringLiteral("colour-tab-pages.png"));
    visitTabs(editor, editor, QStringLiteral("pages editor"), [&](const QString& page) { audit(editor, page); });
    EXPECT_TRUE(i_faults.isEmpty()) << faults().toStdString();
    EXPECT_TRUE(cancel(editor));
}

// The wheel over the layout tab's edit column: over a spinner and a combo box without the focus
// it scrolls the column and changes nothing. Then the operator clicks into Copies and scrolls
// the column with the wheel from above it: the field comes under the pointer and the column
// scrolls on, the copies stay as they were; once the wheel has rested, the wheel over the
// focused field steps it.
TEST_F(WindowLayoutTest, TheWheelScrollsTheEditColumnOverValuesWithoutTheFocus)
{
    rip::AbJobEditor* editor = openEditor({writeInputs().first()});
    ASSERT_NE(editor, nullptr);
    QWidget* layoutTab = at(editor, QStringLiteral("pl___t200"));
    auto* column = at<QScrollArea>(layoutTab, QStringLiteral("sp____edt"));
    ASSERT_NE(column, nullptr);
    auto* move = dynamic_cast<cmn::NumberSpinner*>(at<QAbstractSpinBox>(layoutTab, QStringLiteral("pl___e040/sn______s")));
    auto* rotation = layoutTab->findChild<QWidget*>(QStringLiteral("pl___e020"))->findChild<QComboBox*>();
    auto* copies = dynamic_cast<cmn::NumberSpinner*>(at<QAbstractSpinBox>(layoutTab, QStringLiteral("pl___e050/sn____cnt")));
    ASSERT_NE(move, nullptr);
    ASSERT_NE(rotation, nullptr);
    ASSERT_NE(copies, nullptr);
    at(editor, QStringLiteral("bt302o001"))->setFocus();
    QScrollBar* bar = column->verticalScrollBar();
    for (QWidget* value : std::initializer_list<QWidget*>{move, rotation}) {
        SCOPED_TRACE(value->metaObject()->className());
        bar->setValue(0);
        QCoreApplication::processEvents();
        const QString before = move->getTextField()->text();
        const int index = rotation->currentIndex();
        testsupport::turnWheel(value, -2);
        EXPECT_GT(bar->value(), 0) << "the column scrolled";
        EXPECT_EQ(move->getTextField()->text(), before);
        EXPECT_EQ(rotation->currentIndex(), index);
    }

    bar->setValue(0);
    QCoreApplication::processEvents();
    editor->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(editor));
    ASSERT_TRUE(copies->isEnabled());
    QTest::mouseClick(copies->getTextField(), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([copies] { return copies->hasFocus(); }, 5000));
    const QString count = copies->getTextField()->text();
    // The pointer where the field comes after three notches down.
    QWidget* view = column->viewport();
    const int notch = bar->singleStep() * QApplication::wheelScrollLines();
    const QPoint field = copies->mapTo(view, QPoint(copies->width() / 2, copies->height() / 2));
    const QPoint pointer(field.x(), field.y() - 3 * notch);
    ASSERT_GE(pointer.y(), 0) << "the field lies low enough in the column";
    const auto under = [&] {
        QWidget* at = view->childAt(pointer);
        return at != nullptr && (at == copies || copies->isAncestorOf(at));
    };
    int over = 0;
    for (int i = 0; i < 6; ++i) {
        over += under() ? 1 : 0;
        const int before = bar->value();
        testsupport::turnWheel(view, -1, pointer);
        EXPECT_GT(bar->value(), before) << "notch " << i << " scrolls the column";
        EXPECT_EQ(copies->getTextField()->text(), count) << "notch " << i;
    }
    EXPECT_GT(over, 0) << "the field came under the pointer";

    QTest::qWait(cmn::WheelOnFocus::REST_MSEC + 100);
    column->ensureWidgetVisible(copies);
    QCoreApplication::processEvents();
    const int top = bar->value();
    testsupport::turnWheel(copies, 1);
    EXPECT_NE(copies->getTextField()->text(), count) << "the wheel stepped the copies";
    EXPECT_EQ(bar->value(), top);
    EXPECT_TRUE(cancel(editor));
}

// ---- every window on its screen

// The bounds every window finds stored: none (a first start), on the screen, larger than the
// screen and partly off it, or on a screen that is no longer there.
struct StoredBounds
{
    const char* name;
    std::optional<QRect> bounds;
};

void PrintTo(const StoredBounds& c, std::ostream* os)
{
    *os << c.name;
}

const StoredBounds STORED_BOUNDS[] = {{"none", std::nullopt},
                                      {"onTheScreen", QRect(60, 40, 700, 520)},
                                      {"largerThanTheScreen", QRect(-300, -200, 4000, 3000)},
                                      {"onAScreenThatIsGone", QRect(3200, 2400, 700, 520)}};

class WindowSizeTest : public WindowLayoutTest, public ::testing::WithParamInterface<StoredBounds>
{
public:
    void SetUp() override
    {
        disposeWindowStates();
        WindowLayoutTest::SetUp();
    }

    void TearDown() override
    {
        WindowLayoutTest::TearDown();
        // The bounds stored here reach no other test.
        disposeWindowStates();
    }

    // The main window finds the bounds as the windows opened later do.
    void beforeMainWindow() override { store(rip::PropMainWindow::getInstance()); }

    static void disposeWindowStates()
    {
        rip::PropMainWindow::disposeInstance();
        rip::PropEditorWindow::disposeInstance();
        rip::PropConditionWindow::disposeInstance();
        rip::PropPropertyDialog::disposeInstance();
        rip::PropOptionDialog::disposeInstance();
        rip::PropPrnManageWindow::disposeInstance();
        rip::PropPortDialog::disposeInstance();
        rip::PropPlotterDialog::disposeInstance();
    }

    void store(rip::AbPropWindow& state) const
    {
        const std::optional<QRect> bounds = GetParam().bounds;
        if (!bounds)
            return;
        state.set(L(rip::AbPropWindow::X), qint32(bounds->x()));
        state.set(L(rip::AbPropWindow::Y), qint32(bounds->y()));
        state.set(L(rip::AbPropWindow::WIDTH), qint32(bounds->width()));
        state.set(L(rip::AbPropWindow::HEIGHT), qint32(bounds->height()));
    }

    static std::string text(const QRect& r)
    {
        return QStringLiteral("%1,%2 %3 x %4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()).toStdString();
    }

    // The window lies wholly on its screen's available area, frame and all, and every button
    // of it that no scroll pane holds is wholly in view.
    static void expectOnScreen(QWidget* window, const char* name)
    {
        SCOPED_TRACE(name);
        QTest::qWait(50);
        const QScreen* screen = window->screen();
        ASSERT_NE(screen, nullptr);
        const QRect area = screen->availableGeometry();
        EXPECT_TRUE(area.contains(window->frameGeometry())) << text(window->frameGeometry()) << " on " << text(area);
        for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
            if (!button->isVisible() || button->window() != window || testsupport::layoutaudit::isToolkitPart(button))
                continue;
            bool scrolls = false;
            for (QWidget* at = button->parentWidget(); at != nullptr && at != window; at = at->parentWidget())
                scrolls = scrolls || qobject_cast<QAbstractScrollArea*>(at) != nullptr;
            if (scrolls)
                continue;
            const QRect whole(button->mapTo(window, QPoint(0, 0)), button->size());
            EXPECT_EQ(testsupport::layoutaudit::seenRect(button, window) & window->rect(), whole)
                << testsupport::layoutaudit::pathOf(button, window).toStdString();
        }
    }

    template <class D>
    bool expectModalOnScreen(const char* name, const std::function<void()>& open, const std::function<void(D*)>& more = {})
    {
        // A command too close on the last one is dropped.
        QTest::qWait(rip::AbMainWindowActions::COMMAND_PAUSE_MSEC + 50);
        const bool shown = whileModal<D>(open, [&](D* dialog) {
            expectOnScreen(dialog, name);
            if (more)
                more(dialog);
        });
        EXPECT_TRUE(shown) << name << " did not open";
        return shown;
    }
};

// Every top-level window and dialog of the workstation, opened as the operator opens it, lies
// wholly on the screen with its buttons in view, whatever bounds it finds stored; without any,
// the job property dialog and the editor open at their first-start sizes. On the screen of the
// run (1600 x 1100; 1280 x 800 in the run of the test below).
TEST_P(WindowSizeTest, EveryWindowLiesOnTheScreenWithItsButtonsInView)
{
    if (qEnvironmentVariableIsSet("TOVRA_TEST_SCREEN")) {
        const QSize screen = QGuiApplication::primaryScreen()->size();
        EXPECT_EQ(QStringLiteral("%1x%2").arg(screen.width()).arg(screen.height()), qEnvironmentVariable("TOVRA_TEST_SCREEN"));
    }
    const bool stored = GetParam().bounds.has_value();
    for (rip::AbPropWindow* state : std::initializer_list<rip::AbPropWindow*>{
             &rip::PropEditorWindow::getInstance(), &rip::PropConditionWindow::getInstance(),
             &rip::PropPropertyDialog::getInstance(), &rip::PropOptionDialog::getInstance(),
             &rip::PropPrnManageWindow::getInstance(), &rip::PropPortDialog::getInstance(),
             &rip::PropPlotterDialog::getInstance()})
        store(*state);

    expectOnScreen(i_window, "main window");
    {
        rip::StartupWindow start(QStringLiteral("Zorvik"));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&start));
        expectOnScreen(&start, "start-up window");
    }
    expectModalOnScreen<rip::FileChooser>("file chooser", [this] { trigger(rip::ActionLiteral::M_FILE_OPEN); });
    expectModalOnScreen<rip::OptionDialog>("option dialog", [this] { trigger(rip::ActionLiteral::M_ENV_OPTION); });
    // Its close box does nothing: it closes with OK.
    expectModalOnScreen<rip::VersionDialog>("version dialog", [this] { trigger(rip::ActionLiteral::M_ENV_VERSION); },
                                            [](rip::VersionDialog* dialog) { click(dialog, dialog->getButtons().value(0)); });
    // Environment > Printer, a printer's settings and its plotter; a new printer, as the
    // management window of a first start registers one, and its port.
    expectModalOnScreen<tovra::PrnManageWindow>(
        "printer management", [this] { trigger(rip::ActionLiteral::M_ENV_PRINTER); }, [&](tovra::PrnManageWindow* manage) {
            QTableView* printers = manage->getPrinterPanel()->getTable();
            printers->selectRow(0);
            QCoreApplication::processEvents();
            expectModalOnScreen<tovra::PrinterEnvDialog>(
                "printer settings", [&] { click(manage, at<QAbstractButton>(manage, L(tovra::PrinterPanel::BTN_PORT))); },
                [&](tovra::PrinterEnvDialog* settings) {
                    expectModalOnScreen<rip::PlotterDialog>("plotter dialog", [&] {
                        click(settings, at<QAbstractButton>(settings, L(tovra::AbPrinterSettingDialog::BTN_PLOTTER)));
                    });
                });
            expectModalOnScreen<tovra::PrinterRegisterDialog>(
                "new printer",
                [&] {
                    auto printer = std::make_shared<rip::PrinterEnv>();
                    printer->createDefaultPortProperties();
                    rip::AbOkDialog::open<tovra::PrinterRegisterDialog>(manage, printer);
                },
                [&](tovra::PrinterRegisterDialog* registering) {
                    expectModalOnScreen<rip::AbSinglePortDialog>("port dialog", [&] {
                        click(registering, at<QAbstractButton>(registering, L(tovra::AbPrinterSettingDialog::BTN_PORT)));
                    });
                });
        });

    // A job: its property dialog, its editor and the editor's print conditions.
    dropOnJobList({writePoster()});
    ASSERT_TRUE(waitForStatus(JobStatLiteral::IDX_JOB_STANDBY)) << firstStatus().toStdString();
    QTest::qWait(rip::AbMainWindowActions::COMMAND_PAUSE_MSEC + 50);
    selectFirstRow();
    expectModalOnScreen<rip::JobPropertyDialog>(
        "job property dialog", [this] { trigger(rip::ActionLiteral::M_JOB_PROP); }, [&](rip::JobPropertyDialog* dialog) {
            if (!stored) {
                EXPECT_EQ(dialog->size(), QSize(300, 400)) << "the first-start size";
            }
        });
    QTest::qWait(rip::AbMainWindowActions::COMMAND_PAUSE_MSEC + 50);
    selectFirstRow();
    rip::AbJobEditor* editor = edit();
    ASSERT_NE(editor, nullptr);
    expectOnScreen(editor, "job editor");
    if (!stored) {
        EXPECT_EQ(editor->size(), QSize(900, 750)) << "the first-start size";
    }
    rip::AbEditableConditionControler* conditions = nullptr;
    rip::AbConditionWindow* window = openConditions(editor, &conditions);
    ASSERT_NE(window, nullptr);
    expectOnScreen(window, "print-condition window");
    QTest::mouseClick(at<QPushButton>(window, QStringLiteral("bt290o030")), Qt::LeftButton);
    EXPECT_TRUE(QTest::qWaitFor([conditions] { return !conditions->isConditionWindowAlive(); }, 10000));
    EXPECT_TRUE(cancel(editor));
}

INSTANTIATE_TEST_SUITE_P(Stored, WindowSizeTest, ::testing::ValuesIn(STORED_BOUNDS),
                         [](const auto& info) { return std::string(info.param.name); });

// The same on a screen of 1280 x 800: the test above in a run of this program of its own, on
// an offscreen screen of that size.
class SmallScreenTest : public ::testing::TestWithParam<StoredBounds>
{
};

TEST_P(SmallScreenTest, EveryWindowLiesOnA1280x800ScreenWithItsButtonsInView)
{
    QProcess run;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("TOVRA_TEST_SCREEN"), QStringLiteral("1280x800"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // A platform folder of its own beside this run's (inside its temporary folder).
    environment.insert(QStringLiteral("TOVRA_PLATFORM_DIR"),
                       qEnvironmentVariable("TOVRA_PLATFORM_DIR") + QLatin1Char('-') + QLatin1String(GetParam().name));
    run.setProcessEnvironment(environment);
    run.setProcessChannelMode(QProcess::MergedChannels);
    // Under a short name: the run's temporary folders lie inside this run's and are named
    // after the program, and the simulated printers' sockets lie in them.
    const QString program = QDir::temp().filePath(QStringLiteral("w-") + QLatin1String(GetParam().name).left(4));
    QFile::remove(program);
    ASSERT_TRUE(QFile::link(QCoreApplication::applicationFilePath(), program));
    run.start(program,
              {QStringLiteral("--gtest_filter=Stored/WindowSizeTest.EveryWindowLiesOnTheScreenWithItsButtonsInView/")
               + QLatin1String(GetParam().name)});
    ASSERT_TRUE(run.waitForStarted(10000));
    if (!run.waitForFinished(100000)) {
        // What it started first, then the run itself, by their process ids.
        for (const QByteArray& program : {QByteArrayLiteral("kivrip"), QByteArrayLiteral("gs")})
            for (const qint64 pid : testsupport::processesBelow(run.processId(), program))
                ::kill(static_cast<pid_t>(pid), SIGKILL);
        run.kill();
        run.waitForFinished(5000);
        FAIL() << "the run did not end: " << run.readAll().toStdString();
    }
    const QString output = QString::fromLocal8Bit(run.readAll());
    EXPECT_EQ(run.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(run.exitCode(), 0) << output.toStdString();
    EXPECT_TRUE(output.contains(QLatin1String("[  PASSED  ] 1 test."))) << output.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Stored, SmallScreenTest, ::testing::ValuesIn(STORED_BOUNDS),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
