#pragma once

#include "rip/localize/MsgLocalizer.h"
#include "rip/logging/FoundationEnv.h"
#include "rip/properties/AbXmlProperty.h"
#include "rip/properties/AccessXml.h"
#include "rip/properties/JobDocumentClasses.h"
#include "rip/notification/MsgIssue.h"
#include "rip/notification/ScriptedMsgPresenter.h"

#include "support/TestSupport.h"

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

// The same with every message and question recorded (questions answered No).
class PresentedDocumentTest : public DocumentTest {
protected:
    void SetUp() override
    {
        DocumentTest::SetUp();
        i_presenter = std::make_shared<rip::ScriptedMsgPresenter>(1);
        i_old = rip::MsgIssue::setPresenter(i_presenter);
    }
    void TearDown() override { rip::MsgIssue::setPresenter(i_old); }

    std::shared_ptr<rip::ScriptedMsgPresenter> i_presenter;
    std::shared_ptr<rip::IfMsgPresenter> i_old;
};

// The same with the messages as the program ships them, so that the operator's words can be
// read.
class WordedDocumentTest : public PresentedDocumentTest {
protected:
    void SetUp() override
    {
        PresentedDocumentTest::SetUp();
        rip::FoundationEnv::setLocalizeDir(testsupport::sourceDir() + QStringLiteral("/resources/localize/"));
        rip::MsgLocalizer::disposeInstance();
    }
    void TearDown() override
    {
        rip::MsgLocalizer::disposeInstance();
        rip::FoundationEnv::resetOverrides();
        PresentedDocumentTest::TearDown();
    }
};
