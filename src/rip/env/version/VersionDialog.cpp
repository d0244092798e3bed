/*
 * Builds the version window from the recorded version settings and the localised texts.
 * _createContents makes the widgets and registers them in i_mprContents; _layoutContents needs
 * them, stacks picture, text and table in one column, and fills the table before it measures the
 * window. The title is worked out by a static method, so the constructor can pass it to the base
 * class.
 */
#include "rip/env/version/VersionDialog.h"

#include "cmn/util/MessageFormat.h"
#include "rip/env/version/VersionInfoPanel.h"
#include "rip/localize/LiteralLocalizer.h"
#include "rip/localize/MsgLocalizer.h"
#include "rip/properties/PropVersion.h"
#include "rip/resource/ResourceLoader.h"
#include "rip/stat/AppStat.h"
#include "rip/ui/ComponentFactory.h"

#include <QGridLayout>
#include <QLabel>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QScrollBar>

namespace rip {

namespace {
QString L(const char* s) { return QString::fromLatin1(s); }
} // namespace

QString VersionDialog::title()
{
    PropVersion& version = PropVersion::getInstance();
    const QString text = LiteralLocalizer::getInstance().getFormatString(L(LBL_TITLE), QVariant(version.getProductName()));
    // In document mode the title stays without the version. Otherwise PTN_TITLE joins the two: a
    // text "Abc" and a version "1.2" give "Abc  [1.2]".
    if (AppStat::getInstance().isDocumentMode())
        return text;
    return cmn::MessageFormat::format(L(PTN_TITLE), text, version.getAppVersionString());
}

VersionDialog::VersionDialog(QWidget* owner) : AbOkDialog(owner, title())
{
}

VersionDialog::~VersionDialog() = default;

std::unique_ptr<VersionDialog> VersionDialog::openVersionDialog(QWidget* owner)
{
    return open<VersionDialog>(owner);
}

bool VersionDialog::_concreteInitialize(const std::any&)
{
    return true;
}

void VersionDialog::_createContents()
{
    PropVersion& version = PropVersion::getInstance();
    i_pnlVersion = new QWidget(this);
    i_pnlVersion->setObjectName(L(PNL_VERSION));
    i_lblImage = LabelFactory::getInstance().create(L(LBL_IMAGE), Qt::AlignCenter);
    const QImage picture = ResourceLoader::getInstance().getVersionImage(version.getProductFullName());
    // Without a picture for this product the label simply stays without a pixmap.
    if (!picture.isNull())
        i_lblImage->setPixmap(QPixmap::fromImage(picture));
    i_txtInfo = TextAreaFactory::getInstance().create(L(TXT_INFO));
    i_txtInfo->setReadOnly(true);
    i_txtInfo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    i_txtInfo->setFrameShape(QFrame::NoFrame);
    i_txtInfo->viewport()->setAutoFillBackground(false);
    i_txtInfo->setStyleSheet(QStringLiteral("background: transparent;"));
    QFont font = i_txtInfo->font();
    font.setPointSize(INFO_FONT_POINTS);
    i_txtInfo->setFont(font);
    i_txtInfo->setPlainText(
        MsgLocalizer::getInstance().getFormatString(L(MSG_CORE), QVariant(version.getProductName())));
    i_spnDetail = ScrollPaneFactory::getInstance().create(L(SPN_DETAIL), ScrollPaneFactory::HORIZONTAL_SCROLLBAR_AS_NEEDED,
                                                          ScrollPaneFactory::VERTICAL_SCROLLBAR_AS_NEEDED);
    i_pnlDetail = new VersionInfoPanel(this, L(PNL_DETAIL));
    i_spnDetail->setWidget(i_pnlDetail);
    i_spnDetail->setWidgetResizable(true);
    for (QWidget* w : std::initializer_list<QWidget*>{i_pnlVersion, i_lblImage, i_txtInfo, i_spnDetail, i_pnlDetail})
        i_mprContents.addComponent(w);
}

void VersionDialog::_layoutContents()
{
    auto* grid = new QGridLayout(i_pnlVersion);
    grid->addWidget(i_lblImage, 0, 0, Qt::AlignTop | Qt::AlignHCenter);
    auto* info = new QWidget(i_pnlVersion);
    auto* infoGrid = new QGridLayout(info);
    infoGrid->setContentsMargins(3, 3, 0, 0);
    infoGrid->addWidget(i_txtInfo, 0, 0);
    // Three text lines are visible; longer text has to be scrolled, since the height does not
    // follow the content.
    i_txtInfo->setFixedHeight(i_txtInfo->fontMetrics().lineSpacing() * 3);
    grid->addWidget(info, 1, 0, Qt::AlignTop);
    grid->addWidget(i_spnDetail, 2, 0);
    // Only the table's row stretches, so extra window height goes to the versions and not to the
    // picture or the text.
    grid->setRowStretch(2, 1);
    i_cmpContents = i_pnlVersion;
    // Must come before the size is taken below, because it adds the module rows that count towards
    // the size hint.
    i_pnlDetail->forceDisp();
    i_spnDetail->verticalScrollBar()->setValue(0);
    resize(qMax(420, sizeHint().width()), qMax(480, sizeHint().height()));
    // rect() starts at 0,0, so its centre is half the dialog's size. With a parent centred at
    // 800,500 and a dialog of 420 by 480, the centre is 209,239 and the dialog moves to 591,261.
    if (parentWidget() != nullptr)
        move(parentWidget()->geometry().center() - rect().center());
}

void VersionDialog::_processOk()
{
    updateProperty();
    accept();
}

} // namespace rip
