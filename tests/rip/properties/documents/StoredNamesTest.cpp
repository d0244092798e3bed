/*
 * Puts names into the fields that documents later join to a folder, and checks which of them
 * survive a load. A table of small factories makes each kind of document with a given name, and
 * every test saves or writes the result and loads it through AccessXml. Names that would lead out
 * of their folder have to be refused, falling back on the backup if there is one, while names that
 * merely contain dots have to come back unchanged.
 */
#include "DocumentTestSupport.h"

#include "rip/notification/MsgIssue.h"
#include "rip/notification/ScriptedMsgPresenter.h"
#include "rip/properties/XmlCodec.h"
#include "rip/properties/XmlExceptionHandler.h"
#include "rip/properties/XmlAreaF.h"
#include "rip/properties/XmlEdit.h"
#include "rip/properties/XmlLayout.h"
#include "rip/properties/XmlPrint.h"
#include "rip/properties/XmlSpool.h"
#include "support/TestSupport.h"

#include <functional>

using rip::AbXmlProperty;
using rip::XmlLayout;
using rip::XmlSpool;

namespace {

// Every stored name that the documents' file-name queries join to a folder.
struct NamedDocument
{
    // Names the row in failure messages.
    const char* what;
    // Gives a document with defaults filled and the name in one field, as the base type, so the
    // tests can treat every kind alike.
    std::function<std::shared_ptr<AbXmlProperty>(const QString& name)> make;
};

std::shared_ptr<XmlSpool> spool()
{
    auto s = std::make_shared<XmlSpool>();
    s->setDefaults();
    return s;
}

template <class D>
std::shared_ptr<D> fresh()
{
    auto d = std::make_shared<D>();
    d->setDefaults();
    return d;
}

const NamedDocument c_named[] = {
    {"preview base name", [](const QString& n) { auto s = spool(); s->setPreviewFileBaseName(n); return s; }},
    {"thumbnail base name", [](const QString& n) { auto s = spool(); s->setThumbnailFileBaseName(n); return s; }},
    {"pre-separation base name", [](const QString& n) { auto s = spool(); s->setPreSeparationFileBaseName(n); return s; }},
    {"job sub-directory of a layout",
     [](const QString& n) {
         auto l = std::make_shared<XmlLayout>();
         l->setDefaults();
         // A well-formed job comes first, so a check that looked at the first entry alone would
         // miss the name in the second.
         l->addJob(QStringLiteral("20240101_120000_000"));
         l->addJob(n);
         return l;
     }},
    {"colour adjustment set of a job", [](const QString& n) { auto e = fresh<rip::XmlEdit>(); e->setColorAdjustFile(n); return e; }},
    {"cut set of a job", [](const QString& n) { auto e = fresh<rip::XmlEdit>(); e->setCutFile(n); return e; }},
    {"device adjustment set of a layout", [](const QString& n) { auto p = fresh<rip::XmlPrint>(); p->setDeviceAdjustSet(n); return p; }},
    {"print area", [](const QString& n) { auto a = fresh<rip::XmlAreaF>(); a->setPrintAreaName(n); return a; }},
};

class StoredNamesTest : public PresentedDocumentTest
{
protected:
    bool shown(rip::MsgKind kind, const char* key) const
    {
        // This fixture does not load the shipped wording, so the text is searched for the message
        // key itself.
        for (const auto& m : i_presenter->messages())
            if (m.kind == kind && m.text.contains(QLatin1String(key))) return true;
        return false;
    }
};

} // namespace

// A document file holding a name that would leave the job folder (written by hand or by
// another program) fails to load like a damaged file: its backup is used, and nothing of the
// document ever points outside the folder.
TEST_F(StoredNamesTest, NameLeavingItsFolderFailsTheLoadAndTheBackupIsUsed)
{
    // Covers steps to the parent, an absolute path, the two special folder names and a backslash,
    // which separates folders on Windows.
    const char* const bad[] = {"../../../etc", "/etc/cron.d/x", "..", ".", "a\\b"};
    int n = 0;
    for (const NamedDocument& d : c_named) {
        for (const char* name : bad) {
            // The counter gives each pair of document and name its own file and backup: 8 kinds
            // with 5 names make doc0 to doc39.
            const QString p = path(QStringLiteral("doc%1.xml").arg(n++));
            const std::shared_ptr<AbXmlProperty> good = d.make(QStringLiteral("Good"));
            // Even a first save leaves a backup beside the file, and the recovery below depends on
            // it.
            ASSERT_TRUE(good->saveProperty(p));
            // Encoded and written over the main file directly, so the backup still holds the good
            // document.
            const QByteArray evil = rip::XmlCodec::encode(*d.make(QString::fromLatin1(name)),
                                                          rip::XmlExceptionHandler::getInstance());
            ASSERT_TRUE(testsupport::writeFile(p, evil));
            i_presenter->clear();

            const std::shared_ptr<AbXmlProperty> loaded = rip::AccessXml::loadProperty(p);
            ASSERT_TRUE(loaded) << d.what << " " << name;
            EXPECT_TRUE(loaded->equals(good.get())) << d.what << " " << name;
            EXPECT_TRUE(shown(rip::MsgKind::Info, AbXmlProperty::MSG_RECOVER)) << d.what << " " << name;
            // Recovery also repairs the main file: after the load it has the same bytes as the
            // backup.
            EXPECT_EQ(testsupport::readFile(p), testsupport::readFile(p + QStringLiteral(".bak")));
        }
    }
}

TEST_F(StoredNamesTest, NameLeavingItsFolderWithoutBackupLoadsNothing)
{
    const QString p = path(QStringLiteral("SpoolInfo.xml"));
    const QByteArray evil = rip::XmlCodec::encode(*c_named[0].make(QStringLiteral("../../x")),
                                                  rip::XmlExceptionHandler::getInstance());
    // No save came before, so no backup exists and the load ends with a warning instead of a
    // recovery.
    ASSERT_TRUE(testsupport::writeFile(p, evil));
    EXPECT_FALSE(rip::AccessXml::loadProperty(p));
    EXPECT_TRUE(shown(rip::MsgKind::Warning, AbXmlProperty::MSG_READ));
}

// A name that only holds dots without a separator ("Vivid..2", as the set stores take it) stays
// in its folder: each document saves it (its read-back passes) and loads it as it was.
TEST_F(StoredNamesTest, NamesThatOnlyHoldDotsAreKept)
{
    // Three dots are an ordinary name, unlike one or two, so a check must compare whole names and
    // not just look for dots.
    const char* const dotted[] = {"Vivid..2", "..Vivid", "Vivid..", "...", ".hidden"};
    int n = 0;
    for (const NamedDocument& d : c_named) {
        for (const char* name : dotted) {
            SCOPED_TRACE(testing::Message() << d.what << " " << name);
            const QString p = path(QStringLiteral("dotted%1.xml").arg(n++));
            const std::shared_ptr<AbXmlProperty> doc = d.make(QString::fromLatin1(name));
            // Cleared before the save, so the check for silence at the end covers both the save
            // and the load.
            i_presenter->clear();
            EXPECT_TRUE(doc->saveProperty(p));
            const std::shared_ptr<AbXmlProperty> loaded = rip::AccessXml::loadProperty(p);
            ASSERT_TRUE(loaded);
            EXPECT_TRUE(loaded->equals(doc.get()));
            // The streamed text is evaluated only when the check fails, so first() is never called
            // on an empty list.
            EXPECT_TRUE(i_presenter->messages().isEmpty()) << i_presenter->messages().first().text.toStdString();
        }
    }
}
