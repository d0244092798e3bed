#pragma once

// The printer windows in a temporary installation: the workstation's classes registered, the
// registry stand-in kept in the test's folder, the window state files made afresh, and helpers
// to find widgets by component name and to act inside a modal dialog while it runs.

#include "tovra/InstallationFixture.h"

#include "cmn/widgets/ListPane.h"
#include "cmn/widgets/StoppableList.h"
#include "rip/dll/RegistryAccess.h"
#include "rip/properties/PropPlotterDialog.h"
#include "rip/properties/PropPortDialog.h"
#include "rip/properties/PropPrnManageWindow.h"
#include "rip/ui/NumberSpinnerEx.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>

namespace envtest {

using tovratest::L;

class EnvTest : public tovratest::InstallationTest {
protected:
    void SetUp() override
    {
        InstallationTest::SetUp();
        rip::RegistryAccess::setStoreFile(i_dir.filePath("registry.json"));
        if (!rip::RegistryAccess::getInstance())
            rip::RegistryAccess::newInstance();
        disposeWindowStates();
    }

    void TearDown() override
    {
        // Nothing modal may outlive the test.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible())
                w->hide();
        disposeWindowStates();
        InstallationTest::TearDown();
    }

    static void disposeWindowStates()
    {
        rip::PropPortDialog::disposeInstance();
        rip::PropPlotterDialog::disposeInstance();
        rip::PropPrnManageWindow::disposeInstance();
    }

    static rip::RegistryAccess& registry() { return *rip::RegistryAccess::getInstance(); }

    // The widget of that component name inside a window.
    template <class W = QWidget>
    static W* find(QWidget* window, const char* name)
    {
        W* w = dynamic_cast<W*>(window->findChild<QWidget*>(L(name)));
        EXPECT_TRUE(w) << name;
        return w;
    }
    static cmn::StoppableList* list(QWidget* window, const char* name)
    {
        auto* pane = find<cmn::ListPane>(window, name);
        return pane ? pane->getList() : nullptr;
    }
    static QStringList entries(QWidget* window, const char* name)
    {
        QStringList out;
        if (cmn::StoppableList* l = list(window, name))
            for (int i = 0; i < l->count(); ++i)
                out << l->item(i)->text();
        return out;
    }
    static rip::NumberSpinnerEx* spinner(QWidget* window, const char* name) { return find<rip::NumberSpinnerEx>(window, name); }
    static double value(QWidget* window, const char* name) { return spinner(window, name)->getNumber().toDouble(); }
    static void click(QWidget* window, const char* name)
    {
        if (auto* b = find<QPushButton>(window, name))
            b->click();
    }

    // Runs the action on the next modal dialog other than the one given, as soon as it is up,
    // while the code that opened it waits in its own loop.
    static void whenModal(std::function<void(QWidget*)> action, QWidget* besides = nullptr)
    {
        auto* timer = new QTimer(qApp);
        auto clock = std::make_shared<QElapsedTimer>();
        clock->start();
        QObject::connect(timer, &QTimer::timeout, timer, [timer, action, besides, clock] {
            QWidget* modal = QApplication::activeModalWidget();
            if (modal != nullptr && modal != besides && modal->isVisible()) {
                timer->stop();
                timer->deleteLater();
                action(modal);
            } else if (clock->elapsed() > 10000) {
                timer->stop();
                timer->deleteLater();
                ADD_FAILURE() << "no modal dialog came up";
            }
        });
        timer->start(10);
    }

    // Processes events until the condition holds; false after the time-out.
    static bool waitFor(const std::function<bool()>& condition, int ms = 10000)
    {
        QElapsedTimer clock;
        clock.start();
        while (!condition()) {
            if (clock.elapsed() > ms)
                return false;
            QTest::qWait(10);
        }
        return true;
    }

    // The messages of that key shown so far (its text up to the first placeholder).
    int shownCount(const char* key) const
    {
        const QString text = rip::MsgLocalizer::getInstance().getString(L(key));
        const QString head = text.left(text.indexOf(QLatin1Char('{')));
        int n = 0;
        for (const auto& e : i_presenter->messages())
            if (e.text.startsWith(head))
                ++n;
        return n;
    }
};

} // namespace envtest
