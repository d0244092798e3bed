#pragma once

// The road of an edited job through the workstation, for the tests that check that a job prints
// the way its editor shows it: the workstation's road (files dropped on the job list and
// spooled, Job > RIP and print), with Job > Edit opening the real editor, its widgets driven and
// its OK pressed; the page the printer received read back, and the job as the editor's layout
// preview drew it.

#include "WorkstationFixture.h"

#include "platform/include/PrinterData.h"
#include "rip/dir/JobDir.h"
#include "rip/editor/AbJobEditor.h"
#include "rip/editor/EditJobStructure.h"
#include "rip/editor/EditorTabs.h"
#include "rip/editor/image/AbImageEditListPanel.h"
#include "rip/editor/image/AbImageEditPanel.h"
#include "rip/editor/image/AbTileEditPanel.h"
#include "rip/editor/image/ImageEditJobMapper.h"
#include "rip/editor/image/TileOverPanel.h"
#include "rip/editor/image/preview/AbJobPainter.h"
#include "rip/editor/image/preview/AbLayoutPreviewPanel.h"
#include "rip/editor/image/preview/AbPreviewPanel.h"
#include "rip/editor/print/table/AbProfileTableModel.h"
#include "rip/properties/XmlEdit.h"
#include "rip/viewer/StrategicViewer.h"
#include "support/WidgetInput.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QJsonArray>
#include <QLineEdit>
#include <QListView>
#include <QPointer>
#include <QScrollArea>
#include <QTabBar>

#include <optional>

namespace roadtest {

// A page as the printer received it: its size in dots and its plates' samples.
struct PrintedPage {
    int width = 0;
    int height = 0;
    int scanDpi = 0;
    int feedDpi = 0;
    // The pages of the stream; the rest is of the first.
    int pages = 0;
    QList<platform::Plate> plates;
    // Row after row, each the plates one after the other.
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
    // The samples of the plate of that ink, row after row ("" without such a plate).
    QByteArray plate(qint32 ink) const
    {
        const int p = plateOf(ink);
        QByteArray out;
        for (int y = 0; p >= 0 && y < height; ++y)
            out.append(rows.mid((qsizetype(y) * plates.size() + p) * width, width));
        return out;
    }
    QSizeF sizeMm() const { return QSizeF(width * 25.4 / qMax(1, scanDpi), height * 25.4 / qMax(1, feedDpi)); }
};

class EditedJobRoad : public WorkstationRoadTest {
public:
    // The editor's OK and Cancel.
    static constexpr const char* BTN_UPDATE = "bt301o000";
    static constexpr const char* BTN_CANCEL = "bt302o001";
    // The black ink of the process plates.
    static constexpr qint32 INK_BLACK = 4;

    // ---- the editor

    // Job > Edit on the first job: the editor with its layout tab in front and the job
    // selected in its list; null (and a failure) when it did not open.
    rip::AbJobEditor* openEditor()
    {
        onFirstJob(rip::ActionLiteral::M_JOB_EDIT);
        rip::EditorControler& controler = rip::EditorControler::getInstance();
        if (!QTest::qWaitFor([&] { return controler.isJobEditorAlive(); }, 20000)) {
            ADD_FAILURE() << "no editor: " << messages().toStdString();
            return nullptr;
        }
        rip::AbJobEditor* editor = controler.getJobEditor();
        auto* tab = dynamic_cast<rip::AbImageEditPanel*>(editor->getImageEditPanel());
        if (tab == nullptr) {
            ADD_FAILURE() << "no layout tab";
            return nullptr;
        }
        editor->getTabbedPane()->setCurrentWidget(tab);
        const QString key = colourList().getJob(0)->getSubDir();
        if (!tab->getJobMapper()->getSelected(key)) {
            QListView* list = tab->getListPanel()->findChild<QListView*>();
            if (list != nullptr)
                QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                                  list->visualRect(list->model()->index(0, 0)).center());
        }
        QCoreApplication::processEvents();
        return editor;
    }

    // A widget of the editor by its group's and its own name (null, and a failure, when there is
    // none).
    template <class W>
    static W* in(QWidget* top, const char* group, const char* name)
    {
        QWidget* panel = top->findChild<QWidget*>(L(group));
        W* found = panel ? panel->findChild<W*>(L(name)) : nullptr;
        EXPECT_NE(found, nullptr) << group << " " << name;
        return found;
    }

    // The page brought to the front by clicks on the tabs of the tabbed panes it lies in,
    // outermost first, each once the window takes input (it does not while its work runs).
    static void front(QWidget* page)
    {
        QList<std::pair<QTabWidget*, QWidget*>> tabs;
        for (QWidget* w = page; w != nullptr; w = w->parentWidget())
            if (auto* pane = qobject_cast<QTabWidget*>(w->parentWidget() ? w->parentWidget()->parentWidget() : nullptr))
                if (pane->indexOf(w) >= 0)
                    tabs.prepend({pane, w});
        for (const auto& [pane, w] : tabs) {
            EXPECT_TRUE(QTest::qWaitFor([pane] { return pane->window()->isEnabled(); }, 30000)) << "the window stays busy";
            QTest::mouseClick(pane->tabBar(), Qt::LeftButton, {}, pane->tabBar()->tabRect(pane->indexOf(w)).center());
            EXPECT_EQ(pane->currentWidget(), w) << w->objectName().toStdString();
        }
        QCoreApplication::processEvents();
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

    // The check box ticked (clicked unless it is already).
    static void tick(QAbstractButton* box)
    {
        ASSERT_NE(box, nullptr);
        if (!box->isChecked())
            testsupport::clickIndicator(box);
        EXPECT_TRUE(box->isChecked()) << box->objectName().toStdString();
    }

    // The layout tab's tiling button, then on the tiling tab tiles of that size (mm) typed and
    // divided, and the overlap given to the sides named (TileOverPanel::CHK_...).
    static void tile(rip::AbJobEditor* editor, const QString& scanMm, const QString& feedMm, const QString& overlapMm,
                     const QList<const char*>& sides)
    {
        auto* tiling = in<QPushButton>(editor, rip::EditorTabs::PNL_TILE, "bt___t203");
        ASSERT_NE(tiling, nullptr);
        ASSERT_TRUE(tiling->isEnabled());
        QTest::mouseClick(tiling, Qt::LeftButton);
        QCoreApplication::processEvents();
        QWidget* tab = editor->getTileEditPanel();
        ASSERT_NE(tab, nullptr);
        EXPECT_EQ(editor->getTabbedPane()->currentWidget(), tab);
        typeInto(in<QWidget>(tab, rip::AbTileEditPanel::PNL_DIVIDE, "sn______s"), scanMm);
        typeInto(in<QWidget>(tab, rip::AbTileEditPanel::PNL_DIVIDE, "sn______f"), feedMm);
        QTest::mouseClick(in<QPushButton>(tab, rip::AbTileEditPanel::PNL_DIVIDE, "bt___o027"), Qt::LeftButton);
        typeInto(in<QWidget>(tab, rip::AbTileEditPanel::PNL_OVER, rip::TileOverPanel::SPI_OVERLAP), overlapMm);
        for (const char* side : sides)
            tick(in<QAbstractButton>(tab, rip::AbTileEditPanel::PNL_OVER, side));
    }

    // A value of a column of the print-settings tab's profile table chosen as the operator
    // chooses it: a click on the column's cell opens its choice, the item is taken and Enter
    // pressed. which gives the item (-1: none fits, a failure that lists the items).
    static void chooseProfileColumn(QTableView* table, int column, const std::function<int(QComboBox*)>& which)
    {
        auto* model = dynamic_cast<rip::AbProfileTableModel*>(table->model());
        ASSERT_NE(model, nullptr);
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualRect(model->index(0, column)).center());
        QCoreApplication::processEvents();
        auto* combo = table->findChild<QComboBox*>(model->getKeys().at(column));
        ASSERT_NE(combo, nullptr);
        ASSERT_TRUE(combo->isVisible());
        const int index = which(combo);
        QStringList items;
        for (int i = 0; i < combo->count(); ++i)
            items << combo->itemText(i);
        ASSERT_GE(index, 0) << items.join(QStringLiteral(" | ")).toStdString();
        combo->setCurrentIndex(index);
        QTest::keyClick(combo, Qt::Key_Return);
        QCoreApplication::processEvents();
    }

    // The editor's OK or Cancel, until its window is gone (a question Cancel asks is not
    // answered here).
    static bool pressOk(rip::AbJobEditor* editor) { return press(editor, BTN_UPDATE); }
    static bool pressCancel(rip::AbJobEditor* editor) { return press(editor, BTN_CANCEL); }
    static bool press(rip::AbJobEditor* editor, const char* name)
    {
        QPointer<rip::AbJobEditor> open(editor);
        auto* button = editor->findChild<QPushButton*>(L(name));
        if (button == nullptr)
            return false;
        QTest::mouseClick(button, Qt::LeftButton);
        return QTest::qWaitFor([&] {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            return open.isNull();
        }, 30000);
    }

    // OK, and the job's edit document read again from its folder (null, and a failure, when the
    // window stayed).
    std::shared_ptr<rip::XmlEdit> updateAndRead(rip::AbJobEditor* editor, const QString& key)
    {
        if (!pressOk(editor)) {
            ADD_FAILURE() << "the editor stayed: " << messages().toStdString();
            return nullptr;
        }
        rip::ClDirControler& store = *rip::ClDirControler::getInstance();
        store.disposeJobDir(key);
        return store.getJobDir(key)->getEditParam();
    }

    // The first page of the job the printer received last (none, and a failure, when the stream
    // was not kept or cannot be read).
    std::optional<PrintedPage> printedPage() const
    {
        const QJsonObject state = i_sim.state();
        const QByteArray received = testsupport::readFile(state.value(QStringLiteral("lastJob")).toString());
        PrintedPage out;
        platform::VxlReader reader({{},
                                    [&](const platform::VxlPage& page) {
                                        if (++out.pages != 1)
                                            return;
                                        out.width = page.width;
                                        out.height = page.height;
                                        out.plates = page.plates;
                                    },
                                    [&](const platform::VxlPage& page, int, int count, const quint8* rows) {
                                        if (out.pages == 1)
                                            out.rows.append(reinterpret_cast<const char*>(rows), page.rowBytes() * count);
                                    },
                                    {}});
        if (!reader.feed(received.constData(), received.size()) || !reader.isComplete() || out.width <= 0) {
            ADD_FAILURE() << "no page received: " << reader.error().toStdString();
            return std::nullopt;
        }
        out.scanDpi = reader.header().scanDpi;
        out.feedDpi = reader.header().feedDpi;
        const QJsonArray pictures = state.value(QStringLiteral("lastPictures")).toArray();
        if (!pictures.isEmpty())
            out.picture = pictures.first().toString();
        return out;
    }

    // ---- the layout preview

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
};

} // namespace roadtest
