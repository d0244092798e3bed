#include "UiTestSupport.h"

#include "rip/spool/HardCopyControler.h"
#include "rip/spool/HardCopyEventListener.h"
#include "rip/ui/AbMappableFrame.h"
#include "rip/ui/AbOkCancelDialog.h"
#include "rip/ui/AbTabablePanel.h"
#include "rip/ui/ComponentFactory.h"
#include "rip/ui/EmptyTabPanel.h"
#include "rip/ui/WindowHooks.h"

#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QThreadPool>
#include <QTimer>

namespace {

// Counts what the bases call; opens only when its argument says so.
template <class Base>
class CountingDialog : public Base
{
public:
    CountingDialog(std::any argument) : Base(nullptr, QStringLiteral("Test"), std::move(argument)) {}

    int initialized = 0;
    int ok = 0;
    int loaded = 0;

protected:
    bool _concreteInitialize(const std::any& argument) override
    {
        ++initialized;
        return std::any_cast<bool>(argument);
    }
    void _createContents() override
    {
        auto* label = rip::LabelFactory::getInstance().create(QStringLiteral("lb___w800"));
        label->setMinimumSize(200, 80);
        this->i_mprContents.addComponent(label);
    }
    void _layoutContents() override { this->i_cmpContents = this->i_mprContents.getComponent(QStringLiteral("lb___w800")); }
    void _loadProperty() override
    {
        ++loaded;
        Base::_loadProperty();
    }
    void _processOk() override
    {
        ++ok;
        this->accept();
    }
};

class OkCancelDialog final : public CountingDialog<rip::AbOkCancelDialog>
{
public:
    using CountingDialog::CountingDialog;
    int cancel = 0;

protected:
    void _processCancel() override
    {
        ++cancel;
        done(QDialog::Rejected);
    }
};

using OkDialog = CountingDialog<rip::AbOkDialog>;

// A panel that records when it is loaded, into a shared log.
class RecordingPanel : public rip::AbMappablePanel
{
public:
    RecordingPanel(const QString& name, QStringList* log, bool recordsItself = true)
        : AbMappablePanel(name), i_log(log), i_bRecords(recordsItself) {}

    void loadProperty() override
    {
        if (i_bRecords)
            i_log->append(objectName());
        AbMappablePanel::loadProperty();
    }

protected:
    void _createComponents() override {}
    void _layoutComponents() override {}

private:
    QStringList* i_log;
    bool i_bRecords;
};

class Frame final : public rip::AbMappableFrame
{
public:
    explicit Frame(QStringList* log) : i_log(log) {}
    QTabWidget* tabs = nullptr;

protected:
    void _createComponents() override
    {
        i_mprCmp.addComponent(new RecordingPanel(QStringLiteral("pn___b"), i_log));
        // A panel that does not load anything itself passes the call on to its own panels.
        auto* outer = new RecordingPanel(QStringLiteral("pn___a"), i_log, false);
        outer->getComponentMapper().addComponent(new RecordingPanel(QStringLiteral("pn___a1"), i_log));
        i_mprCmp.addComponent(outer);
        tabs = new QTabWidget;
        auto* tab = new rip::EmptyTabPanel(QStringLiteral("pl___w200"), tabs);
        i_mprCmp.addComponent(tab);
    }
    void _layoutComponents() override { setCentralWidget(tabs); }

private:
    QStringList* i_log;
};

} // namespace

class DialogTest : public uitest::UiTest
{
};

TEST_F(DialogTest, RefusedDialogIsNeitherBuiltNorShown)
{
    const std::unique_ptr<OkCancelDialog> dialog = rip::AbOkDialog::open<OkCancelDialog>(false);
    EXPECT_EQ(dialog->initialized, 1);
    EXPECT_EQ(dialog->loaded, 0);
    EXPECT_TRUE(dialog->getButtons().isEmpty());
    EXPECT_FALSE(dialog->isVisible());
}

TEST_F(DialogTest, OkThenCancelRightAlignedWithAThreePixelMargin)
{
    OkCancelDialog dialog(true);
    ASSERT_TRUE(dialog.build());
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    ASSERT_EQ(dialog.getButtons().size(), 2);
    QPushButton* ok = dialog.getButtons().at(0);
    QPushButton* cancel = dialog.getButtons().at(1);
    EXPECT_EQ(ok->objectName(), QLatin1String(rip::AbOkDialog::BTN_OK));
    EXPECT_EQ(cancel->objectName(), QLatin1String(rip::AbOkCancelDialog::BTN_CANCEL));
    EXPECT_EQ(ok->text(), literal("o000"));
    EXPECT_EQ(cancel->text(), literal("o001"));

    const QRect okAt(ok->mapTo(&dialog, QPoint(0, 0)), ok->size());
    const QRect cancelAt(cancel->mapTo(&dialog, QPoint(0, 0)), cancel->size());
    EXPECT_EQ(okAt.right() + 1, cancelAt.left()) << "no gap between them";
    EXPECT_EQ(okAt.top(), cancelAt.top());
    EXPECT_EQ(dialog.width() - 1 - cancelAt.right(), 3);
    EXPECT_EQ(dialog.height() - 1 - cancelAt.bottom(), 3);
    const QRect contents(dialog.getContentsMapper().getComponent(QStringLiteral("lb___w800"))->geometry());
    EXPECT_EQ(okAt.top() - 3, contents.bottom() + 1) << "3 pixels above the row";
    EXPECT_EQ(dialog.loaded, 1);
    EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize()) << "not resizable";
}

TEST_F(DialogTest, CloseBoxIsCancelOnceOrNothing)
{
    OkCancelDialog withCancel(true);
    ASSERT_TRUE(withCancel.build());
    withCancel.show();
    withCancel.close();
    EXPECT_EQ(withCancel.cancel, 1);
    EXPECT_FALSE(withCancel.isVisible()) << "closed by its own _processCancel";
    QTest::mouseClick(withCancel.getButtons().at(1), Qt::LeftButton);
    EXPECT_EQ(withCancel.cancel, 2) << "the Cancel button";

    OkDialog okOnly(true);
    ASSERT_TRUE(okOnly.build());
    okOnly.show();
    okOnly.close();
    QTest::keyClick(&okOnly, Qt::Key_Escape);
    EXPECT_TRUE(okOnly.isVisible()) << "the close box and Escape do nothing";
    QTest::mouseClick(okOnly.getButtons().at(0), Qt::LeftButton);
    EXPECT_EQ(okOnly.ok, 1);
    EXPECT_FALSE(okOnly.isVisible());
}

TEST_F(DialogTest, OpenRunsTheDialogModallyUntilItCloses)
{
    QTimer::singleShot(0, [] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = dynamic_cast<OkCancelDialog*>(w); d != nullptr && d->isVisible())
                QTest::mouseClick(d->getButtons().at(0), Qt::LeftButton);
    });
    const std::unique_ptr<OkCancelDialog> dialog = rip::AbOkDialog::open<OkCancelDialog>(true);
    EXPECT_EQ(dialog->ok, 1);
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
}

TEST_F(DialogTest, FrameLoadsItsPanelsInNameOrderAndTitlesItsTabs)
{
    QStringList log;
    Frame frame(&log);
    frame.build();
    EXPECT_EQ(log, (QStringList{QStringLiteral("pn___a1"), QStringLiteral("pn___b")}));
    EXPECT_TRUE(frame.isVisible());
    ASSERT_EQ(frame.tabs->count(), 1);
    EXPECT_EQ(frame.tabs->tabText(0), literal("w200")) << "the tab title is the localised name";
}

TEST_F(DialogTest, RightDoubleClickMakesAHardCopyAndNothingElseDoes)
{
    // The hook the program's shell fills.
    rip::WindowHooks::setWindowBuilt(&rip::HardCopyEventListener::install);
    rip::HardCopyControler::disposeInstance();
    OkDialog dialog(true);
    ASSERT_TRUE(dialog.build());
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    QTest::mouseClick(&dialog, Qt::RightButton);
    QTest::mouseDClick(&dialog, Qt::LeftButton);
    EXPECT_EQ(rip::HardCopyControler::getInstance().getCopyCount(), 0);
    QTest::mouseDClick(&dialog, Qt::RightButton);
    EXPECT_EQ(rip::HardCopyControler::getInstance().getCopyCount(), 1);
    QThreadPool::globalInstance()->waitForDone();
    rip::WindowHooks::setWindowBuilt({});
}
