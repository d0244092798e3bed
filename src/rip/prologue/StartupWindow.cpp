#include "rip/prologue/StartupWindow.h"

#include "cmn/widgets/GuidancePane.h"
#include "rip/instance/MainWindow.h"
#include "rip/resource/ResourceLoader.h"
#include "rip/ui/ComponentFactory.h"

#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QPixmap>
#include <QProgressBar>
#include <QScreen>

namespace rip {

StartupWindow::StartupWindow(const QString& productFullName) : i_sProductFullName(productFullName)
{
    build();
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        move(area.x() + area.width() / 2 - width() / 2, area.y() + area.height() / 2 - height() / 2);
    }
}

StartupWindow::~StartupWindow()
{
    // Nothing may write into the pane once the window is gone.
    MainWindow::releaseMessageTarget(i_spnGuide);
}

void StartupWindow::_createComponents()
{
    i_lblImage = LabelFactory::getInstance().create(QString::fromLatin1(LBL_IMAGE), Qt::AlignCenter);
    const QImage picture = ResourceLoader::getInstance().getStartupImage(i_sProductFullName);
    if (!picture.isNull())
        i_lblImage->setPixmap(QPixmap::fromImage(picture));
    i_spnGuide = GuidancePaneFactory::getInstance().create(QString::fromLatin1(SPN_GUIDE), GUIDE_MAX_LINE, GUIDE_HEIGHT);
    i_prbProc = ProgressBarFactory::getInstance().create(QString::fromLatin1(PRB_PROC));
    i_prbProc->setRange(0, 0);
    i_mprCmp.addComponent(i_lblImage);
    i_mprCmp.addComponent(i_spnGuide);
    i_mprCmp.addComponent(i_prbProc);
}

void StartupWindow::_layoutComponents()
{
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    grid->addWidget(i_lblImage, 0, 0, Qt::AlignCenter);
    grid->addWidget(i_spnGuide, 1, 0);
    grid->setRowStretch(1, 1);
    grid->addWidget(i_prbProc, 2, 0);
    if (!i_lblImage->pixmap().isNull())
        i_spnGuide->setMinimumWidth(i_lblImage->pixmap().width());
    adjustSize();
}

} // namespace rip
