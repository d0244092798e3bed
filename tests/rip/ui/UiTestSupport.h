#pragma once

// Shared by the toolkit tests: the test environment (bundles, logs, an environment document in
// a temporary installation), an observer that records what reaches it, and a shown window to
// put widgets in.

#include "rip/logging/LogCapture.h"
#include "rip/localize/ComponentLocalizer.h"
#include "rip/localize/LiteralLocalizer.h"
#include "rip/localize/MsgLocalizer.h"
#include "rip/localize/ToolTipLocalizer.h"
#include "rip/properties/PropGui.h"
#include "rip/properties/XmlEnv.h"
#include "rip/ui/IfComponentObserver.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include <memory>

namespace uitest {

struct Seen
{
    QString source;
    cmn::ComponentEvent::Type type;
    int state;
    bool operator==(const Seen& o) const { return source == o.source && type == o.type && state == o.state; }
};

inline void PrintTo(const Seen& s, std::ostream* os)
{
    *os << "{" << s.source.toStdString() << ", type " << s.type << ", state " << s.state << "}";
}

inline Seen seen(const char* source, cmn::ComponentEvent::Type type, int state = 0)
{
    return {QString::fromLatin1(source), type, state};
}

class RecordingObserver final : public rip::IfComponentObserver
{
public:
    void update(QObject* source, const cmn::ComponentEvent& event) override
    {
        i_seen.append({source->objectName(), event.getType(), event.getStateChange()});
    }
    QList<Seen> take()
    {
        QList<Seen> out = i_seen;
        i_seen.clear();
        return out;
    }
    const QList<Seen>& all() const { return i_seen; }

private:
    QList<Seen> i_seen;
};

// The environment of a toolkit test: the source tree's bundles, logs captured, and an
// environment document in a fresh installation (length unit and tooltips as set).
class UiTest : public ::testing::Test
{
public:
    static void SetUpTestSuite()
    {
        static QTemporaryDir c_logs;
        testlog::installFoundation(c_logs.path());
    }

    void SetUp() override
    {
        rip::XmlEnv::setInstallDirSource([this] { return i_install.path(); });
        i_env = std::make_shared<rip::XmlEnv>();
        i_env->setShowToolTip(true);
        i_env->setLengthUnit(rip::XmlEnv::IDX_UNIT_LEN_MM);
        rip::LiteralLocalizer::disposeInstance();
        rip::ToolTipLocalizer::disposeInstance();
        rip::MsgLocalizer::disposeInstance();
        testlog::appLog()->clear();
    }

    void TearDown() override
    {
        delete i_window;
        rip::PropGui::disposeInstance();
        i_env.reset();
        rip::XmlEnv::disposeInstance();
        rip::XmlEnv::setInstallDirSource({});
    }

    // A shown, active window holding the widget (the window owns it).
    template <class W>
    W* place(W* widget)
    {
        if (i_window == nullptr) {
            i_window = new QWidget;
            new QVBoxLayout(i_window);
            i_window->resize(400, 400);
        }
        i_window->layout()->addWidget(widget);
        if (!i_window->isVisible()) {
            i_window->show();
            i_window->activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(i_window));
        }
        QCoreApplication::processEvents();
        return widget;
    }

    QStringList warnings() const
    {
        QStringList out;
        for (const cmn::LogRecord& r : testlog::appLog()->records())
            if (r.getLevel() == cmn::Level::WARNING)
                out.append(r.getMessage());
        return out;
    }

    static QString literal(const char* key)
    {
        return rip::LiteralLocalizer::getInstance().getString(QString::fromLatin1(key));
    }

    QTemporaryDir i_install;
    std::shared_ptr<rip::XmlEnv> i_env;
    QWidget* i_window = nullptr;
    RecordingObserver i_observer;
};

} // namespace uitest
