#pragma once

#include "rip/localize/AbStrLocalizer.h"
#include "rip/localize/LiteralLocalizer.h"
#include "rip/logging/FoundationEnv.h"
#include "rip/stat/AppStat.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include <initializer_list>
#include <ostream>

// Readable texts in failure messages.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << (text.isNull() ? std::string("(null)") : '"' + text.toStdString() + '"');
}

// A Literal bundle in a temporary localisation folder in which every listed key K has the text
// "<K>", so a lookup shows which key it used; unlisted keys give the localiser's undefined text.
class LiteralBundleFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(i_dir.isValid());
        rip::AppStat::disposeInstance();
        rip::FoundationEnv::setLocalizeDir(i_dir.path() + QLatin1Char('/'));
        rip::LiteralLocalizer::disposeInstance();
    }

    void TearDown() override
    {
        rip::LiteralLocalizer::disposeInstance();
        rip::FoundationEnv::setLocalizeDir(QString());
        rip::AppStat::disposeInstance();
    }

    // Writes the bundle with the given keys; the localiser reads it on its next use.
    void writeBundle(std::initializer_list<const char*> keys)
    {
        QByteArray content;
        for (const char* key : keys)
            content += QByteArray(key) + "=<" + key + ">\n";
        QFile file(i_dir.path() + QStringLiteral("/Literal.properties"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        file.close();
        rip::LiteralLocalizer::disposeInstance();
    }

    // The text the bundle holds for a listed key.
    static QString lit(const char* key) { return QStringLiteral("<%1>").arg(QLatin1String(key)); }
    // The text of a key that is not in the bundle.
    static QString undefined(const char* key)
    {
        return rip::AbStrLocalizer::getUndefinedString(QString::fromLatin1(key));
    }

private:
    QTemporaryDir i_dir;
};
