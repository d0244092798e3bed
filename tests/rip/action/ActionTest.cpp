#include "cmn/action/ActionEvent.h"
#include "cmn/action/IfActionCommand.h"
#include "cmn/action/IfActionObserver.h"
#include "cmn/action/IfEnableChecker.h"
#include "cmn/action/ObservableAction.h"
#include "cmn/util/SortedProperties.h"
#include "rip/action/ActionFactory.h"
#include "rip/action/ActionMapper.h"
#include "rip/action/ComponentMapper.h"
#include "rip/localize/AcceleratorLocalizer.h"
#include "rip/localize/LiteralLocalizer.h"
#include "rip/localize/MnemonicLocalizer.h"
#include "rip/logging/LogCapture.h"
#include "rip/notification/SoundIssue.h"
#include "rip/properties/XmlEnv.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QIcon>
#include <QImage>
#include <QKeySequence>
#include <QLabel>
#include <QTemporaryDir>
#include <QThread>

#include <atomic>
#include <semaphore>

using cmn::ObservableAction;

namespace {

struct Checker : cmn::IfEnableChecker
{
    Checker(QString n, bool a, QStringList* l) : name(std::move(n)), answer(a), log(l) {}
    bool isEnabled(bool bShow) override
    {
        log->append(name + (bShow ? QStringLiteral("+") : QStringLiteral("-")));
        return answer;
    }
    QString name;
    bool answer;
    QStringList* log;
};

struct Observer : cmn::IfActionObserver
{
    void update(const QString& key, const cmn::ActionEvent* event) override
    {
        keys.append(key);
        withEvent.append(event != nullptr);
    }
    QStringList keys;
    QList<bool> withEvent;
};

class ActionTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        static QTemporaryDir c_logs;
        testlog::installFoundation(c_logs.path());
    }
    void SetUp() override
    {
        rip::SoundIssue::setObserver([this](rip::SoundIssue::Kind k) {
            if (k == rip::SoundIssue::Kind::Warning)
                ++warnings;
        });
    }
    void TearDown() override { rip::SoundIssue::setObserver({}); }

    std::atomic<int> warnings = 0;
    QStringList asked;
    Observer observer;
};

} // namespace

TEST_F(ActionTest, FailingConditionRefusesTheActionAndStopsTheAsking)
{
    ObservableAction action(QStringLiteral("ac012o117"), &observer);
    Checker a(QStringLiteral("A"), true, &asked), b(QStringLiteral("B"), false, &asked), c(QStringLiteral("C"), true, &asked);
    action.addEnableChecker(&a);
    action.addEnableChecker(&b);
    action.addEnableChecker(&c);

    action.trigger();
    EXPECT_EQ(asked, QStringList({QStringLiteral("A+"), QStringLiteral("B+")}));
    EXPECT_EQ(warnings, 1);
    EXPECT_TRUE(observer.keys.isEmpty());

    asked.clear();
    EXPECT_FALSE(action.isEnabled());
    EXPECT_EQ(asked, QStringList({QStringLiteral("A-"), QStringLiteral("B-")}));

    action.removeEnableChecker(&b);
    action.trigger();
    action.forceAction();
    EXPECT_EQ(observer.keys, QStringList({QStringLiteral("ac012o117"), QStringLiteral("ac012o117")}));
    EXPECT_EQ(observer.withEvent, QList<bool>({true, false}));
    EXPECT_EQ(warnings, 1);
}

TEST_F(ActionTest, DisabledActionAsksNoConditionAndPlaysTheWarning)
{
    ObservableAction action(QStringLiteral("ac001o103"), &observer);
    Checker a(QStringLiteral("A"), true, &asked);
    action.addEnableChecker(&a);
    action.setEnabled(false);
    action.forceAction();
    action.actionPerformed(nullptr);
    EXPECT_TRUE(asked.isEmpty());
    EXPECT_EQ(warnings, 2);
    EXPECT_TRUE(observer.keys.isEmpty());
}

TEST_F(ActionTest, ForceCommandRunsInTheForegroundOrOnItsOwnThread)
{
    struct Blocking : cmn::IfActionCommand
    {
        void exec(const cmn::ActionEvent*) override
        {
            thread = QThread::currentThread();
            release.acquire();
            done = true;
        }
        std::binary_semaphore release{0};
        std::atomic<bool> done = false;
        std::atomic<QThread*> thread = nullptr;
    };
    rip::ActionMapper mapper;
    ObservableAction fore(QStringLiteral("ac001o101"), &observer), back(QStringLiteral("ac002o102"), &observer);
    mapper.addAction(&fore);
    mapper.addAction(&back);
    Blocking foreCmd, backCmd;
    mapper.setCommand(&fore, &foreCmd, false);
    mapper.setCommand(&back, &backCmd, true);
    EXPECT_EQ(mapper.getAction(QStringLiteral("ac002o102")), &back);

    mapper.forceCommand(QStringLiteral("ac002o102"), nullptr);
    EXPECT_FALSE(backCmd.done); // returned before the command has run to its end
    backCmd.release.release();
    for (int i = 0; i < 500 && !backCmd.done; ++i)
        QThread::msleep(5);
    EXPECT_TRUE(backCmd.done);
    EXPECT_NE(backCmd.thread.load(), QThread::currentThread());

    foreCmd.release.release();
    mapper.forceCommand(QStringLiteral("ac001o101"), nullptr);
    EXPECT_TRUE(foreCmd.done);
    EXPECT_EQ(foreCmd.thread.load(), QThread::currentThread());

    mapper.forceCommand(QStringLiteral("ac999o999"), nullptr);
    EXPECT_EQ(warnings, 1);
}

TEST_F(ActionTest, FactoryGivesAnIconOnlyWhenItsFileExists)
{
    QTemporaryDir install;
    rip::XmlEnv::setInstallDirSource([&] { return install.path(); });
    auto env = std::make_shared<rip::XmlEnv>();
    ASSERT_NE(rip::XmlEnv::getInstance(), nullptr);
    const QString imageDir = rip::XmlEnv::getInstance()->queryImageDir_();
    ASSERT_TRUE(QDir().mkpath(imageDir));
    QImage icon(16, 16, QImage::Format_ARGB32);
    icon.fill(Qt::red);
    ASSERT_TRUE(icon.save(imageDir + QStringLiteral("ActionIcon_ac012o117.png")));

    std::unique_ptr<ObservableAction> with(rip::ActionFactory::getInstance().create(QStringLiteral("ac012o117"), &observer));
    std::unique_ptr<ObservableAction> without(rip::ActionFactory::getInstance().create(QStringLiteral("ac013o118"), &observer));
    EXPECT_TRUE(with->getValue(QString::fromLatin1(ObservableAction::SMALL_ICON)).isValid());
    EXPECT_FALSE(with->icon().isNull());
    EXPECT_FALSE(without->getValue(QString::fromLatin1(ObservableAction::SMALL_ICON)).isValid());
    EXPECT_EQ(without->getActionCommandKey(), QStringLiteral("ac013o118"));

    env.reset();
    rip::XmlEnv::disposeInstance();
    rip::XmlEnv::setInstallDirSource({});
}

TEST_F(ActionTest, LocalizeSetsNameAcceleratorAndMnemonicByActionKey)
{
    QTemporaryDir dir;
    const auto write = [&](const QString& file, const QMap<QString, QString>& entries) {
        cmn::SortedProperties p;
        p.putAll(entries);
        p.storeFile(dir.filePath(file), QStringLiteral("test"));
    };
    write(QStringLiteral("Literal.properties"), {{QStringLiteral("o117"), QStringLiteral("Save")},
                                                 {QStringLiteral("o111"), QStringLiteral("File")}});
    write(QStringLiteral("Accelerator.properties"), {{QStringLiteral("ac012o117"), QStringLiteral("Ctrl+S")}});
    write(QStringLiteral("Mnemonic.properties"), {{QStringLiteral("ac012o117"), QStringLiteral("S")}});
    rip::FoundationEnv::setLocalizeDir(dir.path() + QLatin1Char('/'));
    rip::LiteralLocalizer::disposeInstance();
    rip::AcceleratorLocalizer::disposeInstance();
    rip::MnemonicLocalizer::disposeInstance();
    testlog::appLog()->clear();

    rip::ActionMapper mapper;
    ObservableAction save(QStringLiteral("ac012o117"), &observer), menu(QStringLiteral("ac___o111"), &observer);
    mapper.addAction(&save);
    mapper.addAction(&menu);
    mapper.localize();
    EXPECT_EQ(save.getValue(QString::fromLatin1(ObservableAction::NAME)).toString(), QStringLiteral("Save"));
    EXPECT_EQ(save.text(), QStringLiteral("&Save"));
    EXPECT_EQ(save.shortcut(), QKeySequence(QStringLiteral("Ctrl+S")));
    EXPECT_EQ(menu.text(), QStringLiteral("File"));
    EXPECT_FALSE(menu.getValue(QString::fromLatin1(ObservableAction::ACCELERATOR_KEY)).isValid());
    int missing = 0;
    for (const QString& line : testlog::appLog()->lines())
        missing += line.contains(QStringLiteral("NO RESOURCE [ac___o111]")) ? 1 : 0;
    EXPECT_EQ(missing, 2); // accelerator and mnemonic, one warning each

    rip::FoundationEnv::setLocalizeDir(testlog::sourceLocalizeDir());
    rip::LiteralLocalizer::disposeInstance();
    rip::AcceleratorLocalizer::disposeInstance();
    rip::MnemonicLocalizer::disposeInstance();
}

TEST(ComponentMapperTest, SameNameReplacesAndNamesComeSorted)
{
    QLabel first, second, other;
    first.setObjectName(QStringLiteral("lb___t002"));
    second.setObjectName(QStringLiteral("lb___t002"));
    other.setObjectName(QStringLiteral("bt000o001"));
    rip::ComponentMapper mapper;
    mapper.addComponent(&first);
    mapper.addComponent(&other);
    mapper.addComponent(&second);
    EXPECT_EQ(mapper.getComponent(QStringLiteral("lb___t002")), &second);
    EXPECT_EQ(mapper.getKeyIterator(), QStringList({QStringLiteral("bt000o001"), QStringLiteral("lb___t002")}));
    mapper.removeComponent(&second);
    EXPECT_EQ(mapper.getComponent(QStringLiteral("lb___t002")), nullptr);
    EXPECT_EQ(mapper.get<QLabel>(QStringLiteral("bt000o001")), &other);
}
