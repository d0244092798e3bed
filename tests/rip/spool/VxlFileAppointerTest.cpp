// The file-port question: where a printer-data file goes, recorded in the printer's file-port
// settings (the printer-data hot folder, or a folder of the operator's choice).

#include "SpoolTestSupport.h"

#include "rip/port/PortControlers.h"
#include "rip/properties/PropPortFile.h"
#include "rip/spool/VxlFileAppointer.h"

#include <QFileInfo>

#include <future>

namespace {

using namespace choosertest;
using rip::PropPortFile;

QString L(const char* s)
{
    return QString::fromLatin1(s);
}

class VxlFileAppointerTest : public spooltest::ChooserTest
{
protected:
    void SetUp() override
    {
        ChooserTest::SetUp();
        portDir = i_env->queryPrinterEnvDir(1);
        ASSERT_TRUE(QDir().mkpath(portDir));
        vxlHot = folderWith("Hot/Data", {});
        hot.add(rip::PropHotFolder::PORT_VXL, vxlHot, 1);
        auto printer = std::make_shared<rip::PrinterEnv>("0102", "01", "00", "010201", "");
        printer->setPropFile(std::make_shared<PropPortFile>(portDir));
        models.add(1, printer);
        port = printer->getPropFile();
        port->set(L(PropPortFile::DIRECTORY), folderWith("Out", {}));
        ASSERT_TRUE(port->saveProperty());
    }

    void TearDown() override
    {
        rip::PortControlers::setVxlFileAppointer({});
        ChooserTest::TearDown();
    }

    // The settings as a new start reads them from the file.
    PropPortFile stored() const { return PropPortFile(portDir); }

    QString portDir;
    QString vxlHot;
    std::shared_ptr<PropPortFile> port;
};

} // namespace

TEST_F(VxlFileAppointerTest, TheChosenFolderDecidesBetweenTheHotFolderAndADirectory)
{
    const QString elsewhere = folderWith("Elsewhere", {});
    struct Row
    {
        QString folder;
        bool hotOut;
        QString directory;
    };
    const QString before = port->getString(L(PropPortFile::DIRECTORY));
    const Row rows[] = {
        {vxlHot, true, before},         // into the printer-data hot folder: the directory stays
        {elsewhere, false, elsewhere},
        {vxlHot + "/../Data", true, elsewhere},
    };
    for (const Row& row : rows) {
        rip::VxlFileAppointer appointer(1, nullptr);
        whenShown([&](rip::FileChooser* c) {
            // A save dialog for one file.
            EXPECT_EQ(c->getDialogType(), rip::FileChooser::SAVE_DIALOG);
            EXPECT_FALSE(c->isMultiSelectionEnabled());
            EXPECT_EQ(c->windowTitle(), literal("w006"));
            approve(c, row.folder + "/job.vxl");
        });
        appointer.show();
        EXPECT_EQ(appointer.getFile(), "job.vxl") << row.folder.toStdString();
        const PropPortFile file = stored();
        EXPECT_EQ(file.getBoolean(L(PropPortFile::HOT_OUT)), row.hotOut) << row.folder.toStdString();
        EXPECT_EQ(file.getString(L(PropPortFile::DIRECTORY)), row.directory) << row.folder.toStdString();
    }
}

TEST_F(VxlFileAppointerTest, CancelLeavesTheSettingsAsTheyWere)
{
    const QByteArray before = testsupport::readFile(port->getPath());
    rip::VxlFileAppointer appointer(1, nullptr);
    const QString directory = port->getString(L(PropPortFile::DIRECTORY));
    whenShown([&](rip::FileChooser* c) {
        // The dialog opens in the port's folder.
        EXPECT_EQ(QFileInfo(c->getCurrentDirectory()).canonicalFilePath(), QFileInfo(directory).canonicalFilePath());
        cancel(c);
    });
    appointer.show();
    EXPECT_TRUE(appointer.getFile().isNull());
    EXPECT_EQ(testsupport::readFile(port->getPath()), before);
}

TEST_F(VxlFileAppointerTest, APrintThreadAsksThroughTheDialogOnTheWindowThread)
{
    rip::VxlFileAppointer::install();
    QThread* asker = nullptr;
    whenShown([&](rip::FileChooser* c) {
        asker = QThread::currentThread();
        approve(c, QStringLiteral("from-thread.vxl"));
    });
    std::future<QString> answer = std::async(std::launch::async, [] { return rip::PortControlers::appointVxlFile(1); });
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return answer.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }, 10000));
    EXPECT_EQ(answer.get(), "from-thread.vxl");
    EXPECT_EQ(asker, qApp->thread());
}
