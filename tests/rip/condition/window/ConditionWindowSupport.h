#pragma once

// The condition window in the tests: condition stores over the built profile database, hot
// folders kept in memory, the windows registered and made as the workstation makes them, a gate
// that holds workers, and stand-in setting tabs registered under the composed tab names.

#include "rip/condition/MemoryHot.h"

#include "cmn/widgets/GuidancePane.h"
#include "cmn/widgets/StoppableList.h"
#include "rip/condition/AbConditionWindow.h"
#include "rip/condition/AbEditableConditionControler.h"
#include "rip/condition/AbPropAppliablePanel.h"
#include "rip/condition/ConditionControlers.h"
#include "rip/condition/ConditionClasses.h"
#include "rip/condition/ConditionListPanel.h"
#include "rip/condition/ConditionPropGroup.h"
#include "rip/condition/ConditionWindowClasses.h"
#include "rip/db/ProfileDbClasses.h"
#include "rip/db/ProfileDbFixture.h"
#include "rip/editor/EditorConditionLink.h"
#include "rip/editor/EditorControler.h"
#include "rip/epilogue/Epilogue.h"
#include "rip/info/AbPropertyInfoPanel.h"
#include "rip/info/IfPropEditPanel.h"
#include "rip/instance/ClassUtil.h"
#include "rip/localize/MsgLocalizer.h"
#include "rip/properties/JobDocumentClasses.h"
#include "rip/properties/PropCondition.h"
#include "rip/properties/PropConditionWindow.h"
#include "rip/properties/XmlEdit.h"
#include "rip/stat/AppStat.h"
#include "rip/ui/ComponentFactory.h"
#include "rip/versionup/VersionUpProcessor.h"

#include <QApplication>
#include <QGridLayout>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QTest>

#include <condition_variable>
#include <mutex>

namespace conditiontest {

inline QString L(const char* s) { return QString::fromLatin1(s); }

// Holds every worker of the condition windows at its start until released.
class WorkerGate
{
public:
    void install()
    {
        rip::AbConditionWindow::setWorkerHook([this] {
            std::unique_lock lock(i_mutex);
            ++i_nArrived;
            i_cv.notify_all();
            i_cv.wait(lock, [this] { return i_bOpen; });
        });
    }
    void open()
    {
        std::lock_guard lock(i_mutex);
        i_bOpen = true;
        i_cv.notify_all();
    }
    // Waits (events running) until a worker stands at the gate.
    bool waitArrived(int count = 1)
    {
        return QTest::qWaitFor([this, count] {
            std::lock_guard lock(i_mutex);
            return i_nArrived >= count;
        }, 10000);
    }

private:
    std::mutex i_mutex;
    std::condition_variable i_cv;
    bool i_bOpen = false;
    int i_nArrived = 0;
};

// An information panel that shows the RGB input profile of the edit parameters and, like some
// real panels, leaves its field as it was when the document has none.
class ForgetfulInfoPanel final : public rip::AbPropertyInfoPanel, public rip::IfPropEditPanel
{
public:
    static constexpr const char* FIELD = "xf____rgb";
    explicit ForgetfulInfoPanel(std::shared_ptr<rip::AbPropModel> model)
        : rip::AbPropertyInfoPanel(QStringLiteral("pl____tst"), std::move(model))
    {
        build();
    }
    void forceSetProperty(std::shared_ptr<rip::XmlEdit> edit) override { i_edit = std::move(edit); }
    void forceDisp() override { _dispProperty(); }
    QString shown() const { return getFieldText(L(FIELD)); }

protected:
    void _createComponents() override { _addTextField(L(FIELD)); }
    void _layoutComponents() override { (new QGridLayout(this))->addWidget(i_mprCmp.getComponent(L(FIELD)), 0, 0); }
    void _dispProperty() override
    {
        if (i_edit && !i_edit->getRgbProfileName().isEmpty())
            _setText(L(FIELD), i_edit->getRgbProfileName());
    }

private:
    std::shared_ptr<rip::XmlEdit> i_edit;
};

// A setting tab with one apply button, one take button and the forgetful panel; counts what
// its group asks of it.
class StandInTab final : public rip::AbPropAppliablePanel
{
public:
    static constexpr const char* APPLY = "bt211o034";
    static constexpr const char* TAKE = "bt215o037";
    using rip::AbPropAppliablePanel::AbPropAppliablePanel;

    void forceSetTarget(std::shared_ptr<rip::PropCondition> c) override
    {
        ++targets;
        rip::AbPropAppliablePanel::forceSetTarget(std::move(c));
    }
    void forceDisp() override
    {
        ++disps;
        rip::AbPropAppliablePanel::forceDisp();
    }
    QPushButton* apply = nullptr;
    QPushButton* take = nullptr;
    ForgetfulInfoPanel* info = nullptr;
    int targets = 0;
    int disps = 0;

protected:
    void _createComponents() override
    {
        rip::AbPropAppliablePanel::_createComponents();
        apply = rip::ButtonFactory::getInstance().create(L(APPLY), this);
        take = rip::ButtonFactory::getInstance().create(L(TAKE), this);
        i_mprCmp.addComponent(apply);
        i_mprCmp.addComponent(take);
        info = new ForgetfulInfoPanel(i_propModel);
        _addInfoPanel(info);
    }
    void _layoutComponents() override
    {
        auto* grid = new QGridLayout(this);
        grid->addWidget(apply, 0, 0);
        grid->addWidget(getScrollPane(), 1, 0);
        grid->addWidget(take, 2, 0);
    }
    void _setApplyEnabled(bool enabled) override { apply->setEnabled(enabled); }
};

inline constexpr int ROLL = 1;      // roll-fed, cuts
inline constexpr int FLAT = 2;      // flatbed, cuts
inline constexpr int NO_CUT = 3;    // roll-fed, does not cut

class ConditionWindowTest : public dbtest::ProfileDbFixture
{
protected:
    void SetUp() override
    {
        ProfileDbFixture::SetUp();
        rip::JobDocumentClasses::registerClasses();
        rip::ProfileDbClasses::registerClasses();
        rip::ConditionClasses::registerClasses();
        rip::ConditionWindowClasses::registerClasses();
        disposeRegistries();
        model(ROLL, QStringLiteral("010201"), true, true);
        model(FLAT, QStringLiteral("030201"), false, true);
        model(NO_CUT, QStringLiteral("010401"), true, false);
        rip::ClassUtil::setHotControlerSource([this] { return &hot; });
        ASSERT_TRUE(QDir().mkpath(i_env->queryHotRootDir()));
        rip::PropConditionWindow::disposeInstance();
        rip::AppStat::getInstance().setCoreDesc(L("Kiv"));
        // A window whose setting tab cannot be made ends the program (the tests that register no
        // stand-in tabs meet this): here the end is only noted.
        oldEndHook = rip::Epilogue::setEndHook([this](bool normal) { ends.append(normal); });
        // As the workstation installs them.
        rip::EditorConditionLink::install();
        rip::AbEditableConditionControler::setConditionWindowFactory([](int printerNo, int method) -> rip::IfConditionWindow* {
            const QString name = rip::ClassUtil::getConditionWindowName(method);
            if (!rip::ClassUtil::isRegistered(name))
                return nullptr;
            return rip::ClassUtil::newWindowInstance<rip::IfConditionWindow, qint32>(name, printerNo);
        });
    }

    void TearDown() override
    {
        gate.open();
        rip::AbConditionWindow::setWorkerHook({});
        for (int n : {ROLL, FLAT, NO_CUT})
            if (rip::AbEditableConditionControler* s = storeOf(n, 0); s && s->getConditionWindow())
                delete dynamic_cast<rip::AbConditionWindow*>(s->getConditionWindow());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        for (const QString& t : tabs)
            rip::ClassUtil::unregisterClass(rip::AbPropAppliablePanel::getTabClassName(t));
        rip::AbEditableConditionControler::setConditionWindowFactory({});
        rip::Epilogue::setEndHook(oldEndHook);
        rip::IfConditionEditor::install(nullptr);
        rip::EditorControler::disposeInstance();
        while (rip::AppStat::getInstance().isHotFolderChanging())
            rip::AppStat::getInstance().setHotFolderChanging(false);
        rip::AppStat::getInstance().setCoreDesc(QString());
        rip::PropConditionWindow::disposeInstance();
        disposeRegistries();
        rip::ClassUtil::setHotControlerSource({});
        ProfileDbFixture::TearDown();
    }

    static void disposeRegistries()
    {
        rip::ClConditionControlers::disposeInstance();
        rip::ApConditionControlers::disposeInstance();
        rip::RpConditionControlers::disposeInstance();
        rip::VxConditionControlers::disposeInstance();
        rip::VersionUpProcessor::disposeInstance();
    }

    void model(int printerNo, const QString& code, bool vertical, bool cutting)
    {
        auto set = i_models.addModel(code, false);
        set->set(L(rip::AbPropModel::IS_VERTICAL), vertical);
        set->set(L(rip::AbPropModel::F_CUTTING), cutting);
        i_models.addPrinter(printerNo, code);
    }

    static rip::AbEditableConditionControler* storeOf(int printerNo, int method)
    {
        return dynamic_cast<rip::AbEditableConditionControler*>(
            rip::ClassUtil::getConditionControlerInstance(printerNo, method));
    }

    // Stand-in tabs under these simple names.
    void standIns(const QStringList& names)
    {
        for (const QString& n : names) {
            rip::AbPropAppliablePanel::registerTab<StandInTab>(n);
            tabs.append(n);
        }
    }
    void standInsKiv() { standIns({"ClPropImagePanel", "KivClPropColorPanel", "KivClPropPrintPanel", "PropAreaPanel", "PropCutPanel"}); }

    // Opens the window of the printer and method as the editor's conditions button does.
    rip::AbConditionWindow* open(int printerNo = ROLL, int method = 0)
    {
        rip::EditorControler& editor = rip::EditorControler::getInstance();
        editor.setMethod(method);
        editor.setPrinterNo(printerNo);
        rip::AbEditableConditionControler* s = editor.getConditionControler();
        EXPECT_TRUE(s);
        if (!s)
            return nullptr;
        s->createConditionWindow();
        QCoreApplication::processEvents();
        return dynamic_cast<rip::AbConditionWindow*>(s->getConditionWindow());
    }

    template <class W>
    static W* find(QWidget* top, const char* name)
    {
        return top->findChild<W*>(L(name));
    }
    static QPushButton* button(QWidget* top, const char* name) { return find<QPushButton>(top, name); }

    // The stand-in tabs of the window (they have no meta-object of their own, so findChildren
    // cannot tell them apart).
    static QList<StandInTab*> standIns(rip::AbConditionWindow* w)
    {
        QList<StandInTab*> out;
        for (rip::AbPropAppliablePanel* tab : w->getPropGroup()->getAppliablePanels())
            if (auto* s = dynamic_cast<StandInTab*>(tab))
                out.append(s);
        return out;
    }
    static StandInTab* standIn(rip::AbConditionWindow* w, const char* name)
    {
        for (StandInTab* tab : standIns(w))
            if (tab->objectName() == L(name))
                return tab;
        return nullptr;
    }
    static cmn::StoppableList* list(rip::AbConditionWindow* w) { return w->getListPanel()->getList(); }
    static QStringList names(rip::AbConditionWindow* w)
    {
        QStringList out;
        for (int i = 0; i < list(w)->count(); ++i)
            out.append(list(w)->item(i)->text());
        return out;
    }
    // Selects the condition as the operator does: a click on its row.
    static void select(rip::AbConditionWindow* w, const QString& name)
    {
        cmn::StoppableList* l = list(w);
        for (int i = 0; i < l->count(); ++i)
            if (l->item(i)->text() == name) {
                l->scrollToItem(l->item(i));
                QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(l->item(i)).center());
                return;
            }
        ADD_FAILURE() << "no condition " << name.toStdString();
    }
    static void click(QPushButton* b)
    {
        ASSERT_TRUE(b);
        QTest::mouseClick(b, Qt::LeftButton);
    }
    // Types the name and presses add.
    static void add(rip::AbConditionWindow* w, const QString& name)
    {
        QLineEdit* field = find<QLineEdit>(w, rip::ConditionListPanel::TXT_NAME);
        field->clear();
        QTest::keyClicks(field, name);
        click(button(w, rip::ConditionListPanel::BTN_ADD));
    }
    // Waits until the window's changes have ended (events running meanwhile).
    static bool settled(rip::AbConditionWindow* w)
    {
        return QTest::qWaitFor([w] { return !w->isChangeRunning(); }, 20000);
    }

    // The texts shown to the operator, in order, and whether one was shown of that key.
    QStringList shownTexts() const
    {
        QStringList out;
        for (const auto& e : i_presenter->messages())
            out.append(e.text);
        return out;
    }
    static QString msg(const char* key, const QString& arg = QString())
    {
        return arg.isNull() ? rip::MsgLocalizer::getInstance().getString(L(key))
                            : rip::MsgLocalizer::getInstance().getFormatString(L(key), QVariant(arg));
    }
    bool shown(const char* key, const QString& arg = QString()) const { return shownTexts().contains(msg(key, arg)); }
    int shownCount(const char* key, const QString& arg = QString()) const { return shownTexts().count(msg(key, arg)); }

    MemoryHot hot;
    WorkerGate gate;
    QStringList tabs;
    // The ends of the program asked for (false: abnormal), in order.
    QList<bool> ends;
    rip::Epilogue::EndHook oldEndHook;
};

} // namespace conditiontest
