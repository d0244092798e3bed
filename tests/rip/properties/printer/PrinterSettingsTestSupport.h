#pragma once

#include "rip/properties/documents/SettingsTestSupport.h"

#include "rip/notification/MsgIssue.h"
#include "rip/notification/ScriptedMsgPresenter.h"

#include "rip/properties/AbTextProperty.h"

#include <QByteArray>
#include <QMap>
#include <QTemporaryDir>

#include <memory>
#include <ostream>

inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

inline void PrintTo(const QByteArray& b, std::ostream* os)
{
    *os << '"' << b.toStdString() << '"';
}

inline void PrintTo(const QStringList& l, std::ostream* os)
{
    *os << '[' << l.join(QStringLiteral(", ")).toStdString() << ']';
}

// The table of a settings object.
inline QMap<QString, QString> table(const rip::AbTextProperty& p)
{
    QMap<QString, QString> out;
    for (const QString& k : p.getProperty().keys())
        out.insert(k, p.getString(k));
    return out;
}

// "_VERSION" 2.00 and the key=value words.
inline QMap<QString, QString> expected(const QString& words)
{
    QMap<QString, QString> out{{QStringLiteral("_VERSION"), QStringLiteral("2.00")}};
    for (const QString& w : words.split(u' ', Qt::SkipEmptyParts))
        out.insert(w.section(u'=', 0, 0), w.section(u'=', 1));
    return out;
}

// A temporary installation with its environment document, and a presenter that records what
// is shown. The stand-in libraries keep their stores (registry, services) in a temporary folder
// for the whole run.
class PrinterSettingsTest : public SettingsTest {
protected:
    static void SetUpTestSuite()
    {
        static QTemporaryDir platform;
        qputenv("TOVRA_PLATFORM_DIR", platform.path().toLocal8Bit());
    }

    void SetUp() override
    {
        SettingsTest::SetUp();
        i_presenter = std::make_shared<rip::ScriptedMsgPresenter>();
        i_oldPresenter = rip::MsgIssue::setPresenter(i_presenter);
    }

    void TearDown() override
    {
        rip::MsgIssue::setPresenter(i_oldPresenter);
        SettingsTest::TearDown();
    }

    // The texts of the messages shown so far.
    QStringList shown() const
    {
        QStringList texts;
        for (const auto& e : i_presenter->messages())
            texts.append(e.text);
        return texts;
    }

    std::shared_ptr<rip::ScriptedMsgPresenter> i_presenter;
    std::shared_ptr<rip::IfMsgPresenter> i_oldPresenter;
};
