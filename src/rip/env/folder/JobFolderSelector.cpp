#include "rip/env/folder/JobFolderSelector.h"

#include "rip/localize/LiteralLocalizer.h"
#include "rip/localize/MsgLocalizer.h"
#include "rip/ui/ShellLayout.h"
#include "rip/properties/XmlEnv.h"
#include "rip/ui/FileChooserFactory.h"

#include <QFileDialog>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMutex>
#include <QPlainTextEdit>

namespace rip {

namespace {
QMutex c_lockAnswer;
JobFolderSelector::AnswerSource c_answer;
constexpr int EXPLANATION_COLUMNS = 20;
} // namespace

JobFolderSelector::ExplanationArea::ExplanationArea(const QString& text, QWidget* parent) : QWidget(parent)
{
    auto* area = new QPlainTextEdit(this);
    area->setReadOnly(true);
    area->setPlainText(text);
    area->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    area->setWordWrapMode(QTextOption::WordWrap);
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setFixedWidth(QFontMetrics(area->font()).averageCharWidth() * EXPLANATION_COLUMNS
                        + area->frameWidth() * 2 + area->document()->documentMargin() * 2);
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(area, 0, 0);
    ShellLayout::setLoweredBevel(this);
}

void JobFolderSelector::setAnswerSource(AnswerSource source)
{
    QMutexLocker guard(&c_lockAnswer);
    c_answer = std::move(source);
}

JobFolderSelector::JobFolderSelector(QWidget* parent) : i_cmpParent(parent), i_chsFolder(nullptr)
{
    const XmlEnv* env = XmlEnv::getInstance();
    i_sOrgFolder = env ? env->getJobRootDirectory() : QString();
    if (i_sOrgFolder.isNull())
        i_sOrgFolder = QStringLiteral("");
    const QString start = !i_sOrgFolder.isEmpty() ? i_sOrgFolder : (env ? env->getDefaultJobRootDir() : QString());
    i_chsFolder = FileChooserFactory::getInstance().create(start);
    i_chsFolder->setParent(parent, i_chsFolder->windowFlags());
    i_chsFolder->setWindowTitle(LiteralLocalizer::getInstance().getString(QString::fromLatin1(LBL_TITLE)));
    i_chsFolder->setFileMode(QFileDialog::Directory);
    i_chsFolder->setOption(QFileDialog::ShowDirsOnly, true);
    if (auto* grid = qobject_cast<QGridLayout*>(i_chsFolder->layout())) {
        auto* accessory = new ExplanationArea(
            MsgLocalizer::getInstance().getString(QString::fromLatin1(MSG_EXPLANATION)), i_chsFolder);
        grid->addWidget(accessory, 0, grid->columnCount(), grid->rowCount(), 1);
    }
}

JobFolderSelector::~JobFolderSelector()
{
    delete i_chsFolder;
}

QString JobFolderSelector::getFolder()
{
    AnswerSource answer;
    {
        QMutexLocker guard(&c_lockAnswer);
        answer = c_answer;
    }
    if (answer) {
        const std::optional<QString> chosen = answer();
        return chosen ? *chosen : i_sOrgFolder;
    }
    i_chsFolder->setLabelText(QFileDialog::Accept,
                              LiteralLocalizer::getInstance().getString(QString::fromLatin1(LBL_APPROVE)));
    if (i_chsFolder->exec() == QDialog::Accepted) {
        const QStringList chosen = i_chsFolder->selectedFiles();
        if (!chosen.isEmpty())
            return chosen.first();
    }
    return i_sOrgFolder;
}

} // namespace rip
