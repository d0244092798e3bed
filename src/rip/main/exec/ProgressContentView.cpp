#include "rip/main/exec/ProgressContentView.h"

#include "cmn/util/MessageFormat.h"
#include "rip/job/IfProgressRow.h"
#include "rip/literal/LiteralText.h"
#include "rip/main/exec/AbProgressContent.h"
#include "rip/ui/ComponentFactory.h"
#include "rip/ui/PageCountPanel.h"
#include "rip/ui/PassedTimePanel.h"
#include "rip/ui/RemainTimePanel.h"
#include "rip/ui/TileNumberPanel.h"
#include "rip/ui/TimesCountPanel.h"

#include "cmn/widgets/TextField.h"

#include <QLabel>
#include <QProgressBar>
#include <QThread>

namespace rip {

ProgressContentView::ProgressContentView(std::shared_ptr<IfProgressRow> row, QObject* parent)
    : QObject(parent)
    , i_row(std::move(row))
    , i_bPosted(std::make_shared<std::atomic_bool>(false))
{
    auto* model = dynamic_cast<ProgressRowModel*>(i_row.get());
    auto* content = dynamic_cast<AbProgressContent*>(i_row.get());
    const QString labelKey = model ? model->getLabelKey() : QString();
    i_bHeader = model && (model->isHeading() || labelKey.isEmpty());
    if (i_bHeader) {
        if (content && !content->getTilePosition().isNull()) {
            i_cmpHeader = new TileNumberPanel(content->getTilePosition());
        } else {
            cmn::TextField* field = TextFieldFactory::getInstance().create(QString(), 0);
            field->setReadOnly(true);
            field->setText(model->getFileName());
            i_cmpHeader = field;
        }
    } else {
        i_lblProc = LabelFactory::getInstance().create(QString());
        i_lblProc->setText(LiteralText::get(labelKey));
        i_prbProc = ProgressBarFactory::getInstance().create(QString::fromLatin1(AbProgressContent::PRB_PROC),
                                                             content ? content->getBarColor() : QColor());
        i_prbProc->setTextVisible(true);
        i_prbProc->setFormat(QString());
        if (!content || content->hasTimes()) {
            i_pnlPassed = new PassedTimePanel();
            i_pnlRemain = new RemainTimePanel();
        }
        if (model && model->getCounter() == ProgressRowModel::Counter::Page)
            i_cmpCounter = i_pnlPage = new PageCountPanel();
        else if (model && model->getCounter() == ProgressRowModel::Counter::Times)
            i_cmpCounter = i_pnlTimes = new TimesCountPanel();
    }
    if (model) {
        const QPointer<ProgressContentView> self(this);
        const std::shared_ptr<std::atomic_bool> posted = i_bPosted;
        model->setChangeListener([self, posted]() {
            ProgressContentView* target = self.data();
            if (!target || posted->exchange(true))
                return;
            QMetaObject::invokeMethod(
                target,
                [self, posted]() {
                    posted->store(false);
                    if (self)
                        self->refresh();
                },
                Qt::QueuedConnection);
        });
    }
    refresh();
}

ProgressContentView::~ProgressContentView()
{
    if (auto* model = dynamic_cast<ProgressRowModel*>(i_row.get()))
        model->setChangeListener({});
}

void ProgressContentView::refresh()
{
    auto* model = dynamic_cast<ProgressRowModel*>(i_row.get());
    if (!model || i_bHeader)
        return;
    auto* content = dynamic_cast<AbProgressContent*>(i_row.get());
    const int percent = model->getCurrentPercent();
    if (content && content->isIndeterminate()) {
        i_prbProc->setRange(0, 0);
    } else {
        i_prbProc->setRange(0, 100);
        i_prbProc->setValue(percent);
        i_prbProc->setFormat(percent > 0 || model->getStartTime().isValid() || percent == 100
                                 ? cmn::MessageFormat::format(QString::fromLatin1(PTN_PERCENT), percent)
                                 : QString());
    }
    if (i_pnlPage) {
        if (model->getPages() > 0)
            i_pnlPage->setTotal(model->getPages());
        if (model->getCurrentPage() > 0)
            i_pnlPage->setPage(model->getCurrentPage());
    }
    if (i_pnlTimes) {
        if (model->getTimes() > 0)
            i_pnlTimes->setTotal(model->getTimes());
        if (model->getCurrentTimes() > 0)
            i_pnlTimes->setTimes(model->getCurrentTimes());
    }
    if (content && i_pnlPassed && content->getPassed() >= 0)
        i_pnlPassed->setTime(content->getPassed());
    if (content && i_pnlRemain && content->getRemain() >= 0)
        i_pnlRemain->setTime(content->getRemain());
}

} // namespace rip
