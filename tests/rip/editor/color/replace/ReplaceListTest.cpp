/*
 * Checks the list of stored replacement sets against the three places that must agree with it: the
 * set name in the job, the files of the store and the property shown by the group. A test saves
 * its sets, points the sub-tab at a job with target(), and then types, chooses or clicks as a user
 * would. Messages and questions go to the fixture's presenter, which also gives the answers queued
 * before a click. Sets belong to a profile and an ink set, so one name can exist once for each ink
 * set.
 */
#include "ReplaceEditorFixture.h"

#include "cmn/widgets/StoppableComboBox.h"
#include "rip/editor/color/replace/ReplaceListPanel.h"
#include "rip/editor/color/replace/ReplacePanel.h"
#include "rip/editor/color/replace/ReplaceTexts.h"
#include "rip/notification/MsgIssue.h"
#include "rip/properties/XmlEdit.h"
#include "rip/properties/XmlPrint.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

using namespace replacetest;

namespace {

const QString RT = adjusttest::RT_V3;

class ReplaceListTest : public ReplaceEditorFixture {
protected:
    void SetUp() override
    {
        // Comes first because it fetches store and profiles, which the panel's constructor takes
        // below.
        ReplaceEditorFixture::SetUp();
        pane = std::make_unique<QTabWidget>();
        sub = new rip::ReplacePanel(nullptr, L("pl___r000"), pane.get(), store, profiles);
        sub->build();
        pane->resize(1200, 800);
        pane->show();
        edit = std::make_shared<rip::XmlEdit>();
        print = std::make_shared<rip::XmlPrint>();
    }
    void TearDown() override
    {
        // The panel was given the store, so it goes before the base fixture takes its environment
        // down.
        pane.reset();
        ReplaceEditorFixture::TearDown();
    }
    // The job on the profile and ink set with a set name; the sub-tab targeted and shown.
    void target(const QString& profileName, qint32 inksetCode, const QString& setName = QString(""))
    {
        // Writes the profile, ink set and set name on each call, so nothing is left over from an
        // earlier case. The settings have to be complete before forceSetTarget, which passes them
        // to the sub-tab.
        print->setDeviceProfileName(profileName);
        print->setSpecialColorset(inksetCode);
        edit->setColorReplaceFile(setName);
        sub->forceSetTarget(edit, print);
        sub->forceDisp();
    }
    // A saved set with one entry.
    void stored(const QString& name, qint32 inksetCode)
    {
        auto set = newSet(name, inksetCode);
        ASSERT_TRUE(set);
        ASSERT_TRUE(set->setColorValueToInk(0x00FF0000, {1, 2, 3, 4, 5}, std::nullopt));
        ASSERT_TRUE(set->saveProperty());
        // The test is finished with the set once its file is written. The shared pointer keeps the
        // object alive through this call.
        store->disposeProperty(set.get());
    }
    QString path(const QString& name, qint32 inksetCode) const
    {
        return store->getPropertyPath(RT, inksetCode, name);
    }
    rip::ReplaceListPanel* list() const { return sub->getListPanel(); }
    cmn::StoppableComboBox* combo() const { return list()->getComboBox(); }
    QString shownName() const { return combo()->currentText(); }
    QPushButton* button(const char* name) const { return in<QPushButton>(list(), name); }
    // Changes the text alone and chooses no entry, so nothing happens until a button is clicked.
    // It needs an editable combo box, since Qt has no line edit for any other kind.
    void typeName(const QString& name) { combo()->lineEdit()->setText(name); }
    QString none() const { return rip::ReplaceTexts::literal(rip::ReplaceListPanel::STANDARD); }

    std::unique_ptr<QTabWidget> pane;
    rip::ReplacePanel* sub = nullptr;
    std::shared_ptr<rip::XmlEdit> edit;
    std::shared_ptr<rip::XmlPrint> print;
};

TEST_F(ReplaceListTest, TheJobsSetIsChosenIgnoringCaseElseNone)
{
    stored(QStringLiteral("Banner"), 1);
    struct Case {
        QString profile;
        QString jobName;
        bool chosen;
    };
    // The first case finds "Banner" from "bANNER" and shows the stored spelling. The last one
    // names an existing set but a profile that is not installed, so nothing can be chosen.
    const Case cases[] = {
        {RT, QStringLiteral("bANNER"), true},
        {RT, QStringLiteral("Unknown"), false},
        {RT, QStringLiteral(""), false},
        {QStringLiteral("NotInstalled.icc"), QStringLiteral("Banner"), false},
    };
    for (const Case& c : cases) {
        target(c.profile, 1, c.jobName);
        EXPECT_EQ(shownName(), c.chosen ? QStringLiteral("Banner") : none()) << c.jobName.toStdString();
        EXPECT_EQ(list()->getSelected() != nullptr, c.chosen);
        EXPECT_EQ(sub->getGroup()->getProperty() != nullptr, c.chosen);
        // Adding and choosing depend on the profile alone, while removing also needs a chosen set.
        // An unknown set name therefore leaves the add button on and the remove button off.
        const bool installed = c.profile == RT;
        EXPECT_EQ(button(rip::ReplaceListPanel::BTN_ADD)->isEnabled(), installed);
        EXPECT_EQ(combo()->isEnabled(), installed);
        EXPECT_EQ(button(rip::ReplaceListPanel::BTN_DEL)->isEnabled(), c.chosen);
    }
}

TEST_F(ReplaceListTest, NamesAreCheckedBeforeTheStoreLooksForTheirFiles)
{
    target(RT, 1);
    struct Case {
        QString name;
        QString advice;
    };
    const Case cases[] = {
        {none().toUpper(), msg("EJ0_PRP003_CANT_USE")},
        {QStringLiteral(""), msg("EJ0_PRP000_NO_NAME")},
    };
    // The reserved text is tried in capitals, so the check has to ignore case. Both names end with
    // a message and without a question, as no overwrite is at stake yet.
    for (const Case& c : cases) {
        i_presenter->clear();
        typeName(c.name);
        click(button(rip::ReplaceListPanel::BTN_ADD));
        ASSERT_FALSE(shown().isEmpty()) << c.name.toStdString();
        EXPECT_EQ(shown().last(), c.advice);
        EXPECT_TRUE(asked().isEmpty());
    }
    // A name with a separator never reaches the look-up that restores a backup at its path.
    const QString outside = i_root + QStringLiteral("/x.properties");
    write(outside + QStringLiteral(".bak"), "ProfileName=" + RT.toLatin1() + "\n");
    typeName(QStringLiteral("../../../../../x"));
    click(button(rip::ReplaceListPanel::BTN_ADD));
    EXPECT_FALSE(exists(outside));
    EXPECT_EQ(list()->getSelected(), nullptr);
}

TEST_F(ReplaceListTest, DecliningTheOverwriteClearsTheJobsSetAndAcceptingEmptiesTheStoredOne)
{
    stored(QStringLiteral("Banner"), 1);
    stored(QStringLiteral("Other"), 1);
    target(RT, 1, QStringLiteral("Other"));
    const QByteArray before = read(path(QStringLiteral("Banner"), 1));
    typeName(QStringLiteral("banner"));
    // Answer 1 declines the question and 0 accepts it. The answer has to be queued before the
    // click, because the question comes up while the click is handled.
    i_presenter->addAnswers({1});
    click(button(rip::ReplaceListPanel::BTN_ADD));
    ASSERT_EQ(asked().size(), 1);
    EXPECT_EQ(asked().first(), rip::MsgIssue::concat(msg("IJ1_FLE004_EXIST", QStringLiteral("Banner")),
                                                     msg("CJ0_FLE005_OVERWRITE")));
    EXPECT_EQ(read(path(QStringLiteral("Banner"), 1)), before);
    // "Other" was the job's set until now. Declining does not bring it back: the job, the list and
    // the group are all left without a set.
    EXPECT_EQ(edit->getColorReplaceFile(), QStringLiteral(""));
    EXPECT_EQ(shownName(), none());
    EXPECT_EQ(sub->getGroup()->getProperty(), nullptr);

    typeName(QStringLiteral("banner"));
    i_presenter->addAnswers({0});
    click(button(rip::ReplaceListPanel::BTN_ADD));
    // Accepting empties the existing file: the one ink entry saved by stored() is gone. The typed
    // "banner" creates no second file, and the stored spelling goes into the job.
    EXPECT_EQ(table(path(QStringLiteral("Banner"), 1)).value(QStringLiteral("ColorValueToInkCount")), QStringLiteral("0"));
    EXPECT_FALSE(exists(path(QStringLiteral("banner"), 1)));
    EXPECT_EQ(shownName(), QStringLiteral("Banner"));
    EXPECT_EQ(edit->getColorReplaceFile(), QStringLiteral("Banner"));
    ASSERT_TRUE(sub->getGroup()->getProperty());
    EXPECT_EQ(sub->getGroup()->getProperty()->getEntryCount(), 0);
}

TEST_F(ReplaceListTest, AChangeOfSpecialInkSetClearsTheJobsSetEvenWhereTheNameExists)
{
    stored(QStringLiteral("Banner"), 1);
    stored(QStringLiteral("Banner"), 2);
    stored(QStringLiteral("Second"), 2);
    target(RT, 1, QStringLiteral("Banner"));
    ASSERT_TRUE(list()->getSelected());
    // The new code has to be in the print settings before the call below, which carries no code
    // itself.
    print->setSpecialColorset(2);
    sub->forceSpecialColorsetChanged();
    EXPECT_EQ(edit->getColorReplaceFile(), QStringLiteral(""));
    EXPECT_EQ(list()->getSelected(), nullptr);
    EXPECT_EQ(sub->getGroup()->getProperty(), nullptr);
    EXPECT_EQ(shownName(), none());
    QStringList entries;
    for (int i = 0; i < combo()->count(); ++i)
        entries << combo()->itemText(i);
    // Only the sets of ink set 2 are listed, after the entry for no set. Its "Banner" is a
    // different file from the one the job had, so the equal name is not taken over.
    EXPECT_EQ(entries, (QStringList{none(), QStringLiteral("Banner"), QStringLiteral("Second")}));
}

TEST_F(ReplaceListTest, ChoosingAndRemovingASet)
{
    stored(QStringLiteral("Banner"), 1);
    target(RT, 1);
    // Index 0 is the entry for no set, so 1 is "Banner".
    combo()->setCurrentIndex(1);
    EXPECT_EQ(edit->getColorReplaceFile(), QStringLiteral("Banner"));
    ASSERT_TRUE(sub->getGroup()->getProperty());
    EXPECT_TRUE(in<QPushButton>(sub->getGroup(), rip::ReplaceGroup::BTN_UPDT)->isEnabled());
    click(button(rip::ReplaceListPanel::BTN_DEL));
    // Removing asks nothing. The file goes at once, and the job's set name and the group's update
    // button follow.
    EXPECT_TRUE(asked().isEmpty());
    EXPECT_FALSE(exists(path(QStringLiteral("Banner"), 1)));
    EXPECT_EQ(edit->getColorReplaceFile(), QStringLiteral(""));
    EXPECT_EQ(shownName(), none());
    EXPECT_FALSE(in<QPushButton>(sub->getGroup(), rip::ReplaceGroup::BTN_UPDT)->isEnabled());
}

} // namespace
