#pragma once

// The road of an edited job through the real workstation, for the tests that check that a job
// prints the way its editor shows it: a demo-like installation (the demo's roll printer on a
// printer simulator, the engine in the engine folder) under the main window; a file dropped on
// the job list and spooled; Job > Edit opening the real editor on it; the editor's OK; Job > RIP
// and print; the page the printer received read back, and the job as the editor's layout
// preview drew it.

#include "tovra/InstallationFixture.h"

#include "rip/ui/ChooserDriver.h"

#include "cmn/action/ObservableAction.h"
#include "cmn/widgets/StoppableTabbedPane.h"
#include "platform/include/PrinterData.h"
#include "rip/action/ActionMapper.h"
#include "rip/dir/ClDirControler.h"
#include "rip/editor/AbJobEditor.h"
#include "rip/editor/EditJobStructure.h"
#include "rip/editor/EditorControler.h"
#include "rip/editor/image/AbImageEditPanel.h"
#include "rip/editor/image/AbImageEditListPanel.h"
#include "rip/editor/image/ImageEditJobMapper.h"
#include "rip/editor/image/preview/AbJobPainter.h"
#include "rip/editor/image/preview/AbLayoutPreviewPanel.h"
#include "rip/editor/image/preview/AbPreviewPanel.h"
#include "rip/epilogue/Epilogue.h"
#include "rip/job/JobClasses.h"
#include "rip/job/JobControler.h"
#include "rip/job/KivJobBuilder.h"
#include "rip/job/KivJobChanneler.h"
#include "rip/literal/ActionLiteral.h"
#include "rip/literal/JobStatLiteral.h"
#include "rip/literal/MethodLiteral.h"
#include "rip/literal/OutPortLiteral.h"
#include "rip/main/AbMainWindowActions.h"
#include "rip/main/table/AbJobTableModel.h"
#include "rip/main/table/AbJobTabler.h"
#include "rip/main/table/JobInfo.h"
#include "rip/model/PrinterEnv.h"
#include "rip/properties/AbPropOutPort.h"
#include "rip/viewer/StrategicViewer.h"
#include "support/SimulatedPrinter.h"
#include "tovra/DemoInstallation.h"
#include "tovra/main/ZorvikMainWindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDropEvent>
#include <QJsonArray>
#include <QJsonObject>
#include <QLineEdit>
#include <QListView>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QTableView>
#include <QTest>
#include <QUrl>

#include <functional>
#include <optional>

namespace roadtest {

using tovratest::L;

// A page as the printer received it: its size in dots and its plates' samples.
struct PrintedPage {
    int width = 0;
    int height = 0;
    int scanDpi = 0;
    int feedDpi = 0;
    QList<platform::Plate> plates;
    QByteArray rows;
    // The picture the printer simulator made of the page ("" when it made none).
    QString picture;

    int plateOf(qint32 ink) const
    {
        for (int p = 0; p < plates.size(); ++p)
            if (plates.at(p).ink == ink)
                return p;
        return -1;
    }
    int sample(int plate, int x, int y) const
    {
        const qsizetype at = (qsizetype(y) * plates.size() + plate) * width + x;
        return at >= 0 && at < rows.size() ? static_cast<unsigned char>(rows.at(at)) : -1;
    }
    QSizeF sizeMm() const { return QSizeF(width * 25.4 / qMax(1, scanDpi), height * 25.4 / qMax(1, feedDpi)); }
};

class EditedJobRoad : public tovratest::InstallationTest {
public:
    static constexpr const char* USB_NAME = "SIM-RT1620C";
    // The editor's OK and Cancel.
    static constexpr const char* BTN_UPDATE = "bt301o000";
    static constexpr const char* BTN_CANCEL = "bt302o001";
    // The black ink of the process plates.
    static constexpr qint32 INK_BLACK = 4;

    void SetUp() override
    {
        InstallationTest::SetUp();
        rip::Epilogue::setEndHook([](bool) {});
        qputenv("TOVRA_DEVICE_DIR", QFile::encodeName(i_dir.filePath(QStringLiteral("devices"))));
        enablePorts();
        QString error;
        ASSERT_TRUE(i_sim.start({QStringLiteral("--port"), QStringLiteral("usb2"), QStringLiteral("--usb-name"), L(USB_NAME),
                                 QStringLiteral("--model"), modelCode(), QStringLiteral("--sub"), modelSubCode(),
                                 QStringLiteral("--keep"), QStringLiteral("all")},
                                &error))
            << error.toStdString();
        std::shared_ptr<rip::PrinterEnv> printer =
            newPrinter(L(tovra::DemoInstallation::PRINTER_NAME), modelCode() + modelSubCode(), rip::OutPortLiteral::PORT_USB2);
        printer->getPortProperty(rip::OutPortLiteral::PORT_USB2)->set(L(rip::AbPropOutPort::PRINTER_NAME), L(USB_NAME));
        ASSERT_EQ(models().addPrinter(printer), 1);
        linkEngine();
        i_env->setJobRootDirectory(i_root + QStringLiteral("/Jobs"));
        i_env->setLengthUnit(0);
        rip::AppStat::getInstance().setCoreDesc(QStringLiteral("Kiv"));
        rip::EditorControler::disposeInstance();
        rip::KivJobBuilder::disposeInstance();
        rip::JobClasses::registerClasses();
        tovra::TovraClasses::installBindings();
        i_window = new tovra::ZorvikMainWindow(QStringLiteral("Zorvik"));
        i_window->build();
        i_window->show();
    }

    void TearDown() override
    {
        rip::JobControler::getInstance().cancelAllJobs();
        (void)QTest::qWaitFor([] { return rip::JobControler::getInstance().getExecutingJobCount() == 0; }, 30000);
        rip::KivJobChanneler::disposeInstance();
        delete i_window;
        rip::KivJobBuilder::disposeInstance();
        rip::ClDirControler::disposeInstance();
        rip::EditorControler::disposeInstance();
        disposeSingletons();
        i_sim.stop();
        qunsetenv("TOVRA_DEVICE_DIR");
        rip::Epilogue::setEndHook({});
        InstallationTest::TearDown();
    }

    // The printer's model: the demo's unless a test needs another.
    virtual QString modelCode() const { return L(tovra::DemoInstallation::MODEL_CODE); }
    virtual QString modelSubCode() const { return L(tovra::DemoInstallation::MODEL_SUB_CODE); }

    // A file of that content in the input folder.
    QString writeInput(const QString& name, const QByteArray& content)
    {
        const QString file = i_root + QStringLiteral("/Input/") + name;
        EXPECT_TRUE(testsupport::writeFile(file, content));
        return file;
    }

    // The file dropped on the job list (confirmed with the colour method) and spooled; the
    // job's key, "" when it did not stand by.
    QString spool(const QString& file)
    {
        choosertest::whenShown([](rip::FileChooser* chooser) { choosertest::approve(chooser); });
        QTableView* table = i_window->getListTable();
        QMimeData mime;
        mime.setUrls({QUrl::fromLocalFile(file)});
        const QPointF at = table->viewport()->rect().center();
        QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(table->viewport(), &enter);
        QDropEvent drop(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(table->viewport(), &drop);
        if (!drop.isAccepted() || !waitForStatus(rip::JobStatLiteral::IDX_JOB_STANDBY))
            return QString();
        return jobs().getJob(0)->getSubDir();
    }

    // Job > Edit on the first job: the editor with its layout tab in front and the job
    // selected in its list; null when it did not open.
    rip::AbJobEditor* openEditor()
    {
        QTest::qWait(rip::AbMainWindowActions::COMMAND_PAUSE_MSEC + 50);
        selectFirstRow();
        trigger(rip::ActionLiteral::M_JOB_EDIT);
        rip::EditorControler& controler = rip::EditorControler::getInstance();
        if (!QTest::qWaitFor([&] { return controler.isJobEditorAlive(); }, 10000))
            return nullptr;
        rip::AbJobEditor* editor = controler.getJobEditor();
        editor->getTabbedPane()->setCurrentWidget(editor->getImageEditPanel());
        auto* tab = dynamic_cast<rip::AbImageEditPanel*>(editor->getImageEditPanel());
        const QString key = jobs().getJob(0)->getSubDir();
        if (tab != nullptr && !tab->getJobMapper()->getSelected(key)) {
            QListView* list = tab->getListPanel()->findChild<QListView*>();
            if (list != nullptr)
                QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                                  list->visualRect(list->model()->index(0, 0)).center());
        }
        QCoreApplication::processEvents();
        return editor;
    }

    // A widget of the editor by its group's and its own name.
    template <class W>
    static W* in(QWidget* top, const char* group, const char* name)
    {
        QWidget* panel = top->findChild<QWidget*>(L(group));
        return panel ? panel->findChild<W*>(L(name)) : nullptr;
    }

    // Typed key by key into the text field of a spinner or length entry, then Enter.
    static void typeInto(QWidget* entry, const QString& text)
    {
        auto* field = entry ? entry->findChild<QLineEdit*>() : nullptr;
        ASSERT_NE(field, nullptr);
        field->setFocus();
        field->selectAll();
        QTest::keyClicks(field, text);
        QTest::keyClick(field, Qt::Key_Return);
    }

    // The editor's OK, until its window is gone.
    static bool pressOk(rip::AbJobEditor* editor)
    {
        QPointer<rip::AbJobEditor> open(editor);
        QTest::mouseClick(editor->findChild<QPushButton*>(L(BTN_UPDATE)), Qt::LeftButton);
        return QTest::qWaitFor([&] {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            return open.isNull();
        }, 30000);
    }

    // Job > RIP and print on the first job, until it is printed.
    bool ripAndPrint()
    {
        QTest::qWait(rip::AbMainWindowActions::COMMAND_PAUSE_MSEC + 50);
        selectFirstRow();
        trigger(rip::ActionLiteral::M_JOB_RIP_PRN);
        return waitForStatus(rip::JobStatLiteral::IDX_JOB_PRINTED, 120000);
    }

    // The first page of the job the printer received last.
    std::optional<PrintedPage> printedPage() const
    {
        const QJsonObject state = i_sim.state();
        const QByteArray received = testsupport::readFile(state.value(QStringLiteral("lastJob")).toString());
        PrintedPage out;
        int pages = 0;
        platform::VxlReader reader({{},
                                    [&](const platform::VxlPage& page) {
                                        if (++pages != 1)
                                            return;
                                        out.width = page.width;
                                        out.height = page.height;
                                        out.plates = page.plates;
                                    },
                                    [&](const platform::VxlPage& page, int, int count, const quint8* rows) {
                                        if (pages == 1)
                                            out.rows.append(reinterpret_cast<const char*>(rows), page.rowBytes() * count);
                                    },
                                    {}});
        if (!reader.feed(received.constData(), received.size()) || !reader.isComplete() || out.width <= 0)
            return std::nullopt;
        out.scanDpi = reader.header().scanDpi;
        out.feedDpi = reader.header().feedDpi;
        const QJsonArray pictures = state.value(QStringLiteral("lastPictures")).toArray();
        if (!pictures.isEmpty())
            out.picture = pictures.first().toString();
        return out;
    }

    // The layout preview of the editor: its viewer, and the box the job's painter drew the job
    // in, in the viewer's drawing.
    static rip::AbLayoutPreviewPanel* layoutPreview(rip::AbJobEditor* editor)
    {
        auto* tab = dynamic_cast<rip::AbImageEditPanel*>(editor->getImageEditPanel());
        return tab ? tab->getPreview() : nullptr;
    }
    static rip::StrategicViewer* preview(rip::AbJobEditor* editor)
    {
        rip::AbLayoutPreviewPanel* p = layoutPreview(editor);
        return p ? p->getPreviewPanel()->getViewer() : nullptr;
    }
    static QRectF shownBox(rip::AbJobEditor* editor, const QString& key)
    {
        auto* tab = dynamic_cast<rip::AbImageEditPanel*>(editor->getImageEditPanel());
        rip::StrategicViewer* viewer = preview(editor);
        if (tab == nullptr || viewer == nullptr)
            return {};
        auto* painter = dynamic_cast<rip::JobPainter*>(tab->getPreview()->getJobPainterMapper().getJobPainter(key));
        return painter ? painter->getJobRect(viewer) : QRectF();
    }
    // A preview zoomed in by clicks on its zoom button, as the operator would look at a job
    // closely.
    static void zoomIn(rip::AbLayoutPreviewPanel* preview, int clicks)
    {
        auto* zoom = preview->getPreviewPanel()->findChild<QAbstractButton*>(L(rip::AbPreviewPanel::BTN_ZOOM_IN));
        for (int i = 0; zoom != nullptr && i < clicks && zoom->isEnabled(); ++i) {
            QTest::mouseClick(zoom, Qt::LeftButton);
            QCoreApplication::processEvents();
        }
        preview->getPreviewPanel()->getViewer()->repaint();
        QCoreApplication::processEvents();
    }
    // The preview scrolled so that the box (of the viewer's drawing) shows whole, and drawn.
    static void scrollTo(rip::AbLayoutPreviewPanel* preview, const std::function<QRectF()>& box)
    {
        rip::StrategicViewer* viewer = preview->getPreviewPanel()->getViewer();
        QWidget* up = viewer->parentWidget();
        while (up != nullptr && qobject_cast<QScrollArea*>(up) == nullptr)
            up = up->parentWidget();
        if (auto* area = qobject_cast<QScrollArea*>(up)) {
            const QRectF b = box().translated(viewer->getDrawArea().topLeft());
            area->ensureVisible(int(b.center().x()), int(b.center().y()), int(b.width() / 2) + 20, int(b.height() / 2) + 20);
        }
        viewer->repaint();
        QCoreApplication::processEvents();
    }

    // What the preview drew of the job: its box cut out of the viewer's last drawing, after a
    // fresh paint.
    static QImage shownJob(rip::AbJobEditor* editor, const QString& key)
    {
        rip::StrategicViewer* viewer = preview(editor);
        if (viewer == nullptr)
            return {};
        viewer->repaint();
        QCoreApplication::processEvents();
        const QRect box = shownBox(editor, key).toAlignedRect();
        return viewer->getOffscreenImage().copy(box.adjusted(1, 1, -1, -1));
    }

    rip::AbJobTableModel& jobs() const { return *i_window->getTabler()->getListModel(rip::MethodLiteral::IDX_COLOR); }

    QString messages() const
    {
        QStringList texts;
        for (const auto& e : i_presenter->messages())
            texts << e.text;
        return texts.join(QStringLiteral(" | "));
    }

    // Fires the menu item as a click does (its conditions are asked first).
    void trigger(const char* key)
    {
        cmn::ObservableAction* action = i_window->getActionMapper()->getAction(L(key));
        ASSERT_NE(action, nullptr) << key;
        action->trigger();
    }

    void selectFirstRow()
    {
        QTableView* table = i_window->getListTable();
        table->setFocus();
        table->selectRow(0);
        QCoreApplication::processEvents();
    }

    // The job list's only job is in the status, and nothing runs.
    bool isStatus(qint32 status) const
    {
        return jobs().getRowCount() == 1 && rip::JobControler::getInstance().getExecutingJobCount() == 0 &&
               jobs().getJob(0)->getString(L(rip::JobInfo::STAT)) == rip::JobStatLiteral::getStatusName(status);
    }
    // Waits, with the window live, until it is.
    bool waitForStatus(qint32 status, int ms = 30000)
    {
        return QTest::qWaitFor([&] { return isStatus(status); }, ms);
    }

    testsupport::SimulatedPrinter i_sim{i_dir.filePath(QStringLiteral("printer"))};
    tovra::ZorvikMainWindow* i_window = nullptr;
};

} // namespace roadtest
