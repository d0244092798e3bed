#pragma once

#include "rip/properties/AbXmlProperty.h"
#include "rip/properties/AccessXml.h"
#include "rip/properties/JobDocumentClasses.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

// A fresh folder per test and the document classes registered.
class DocumentTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        rip::JobDocumentClasses::registerClasses();
        ASSERT_TRUE(i_dir.isValid());
    }

    QString path(const QString& name) const { return i_dir.filePath(name); }

    // Saves the document and loads it back as its own class (null when the load failed).
    template <class T>
    std::shared_ptr<T> roundTrip(T& doc, const QString& name)
    {
        const QString p = path(name);
        EXPECT_TRUE(doc.saveProperty(p));
        return std::dynamic_pointer_cast<T>(rip::AccessXml::loadProperty(p));
    }

    QTemporaryDir i_dir;
};
