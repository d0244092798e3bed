// Raster-preview stand-in: the preview pixel files of the work folder, row by row.

#include "platform/include/KivEngine.h"
#include "platform/include/ZvkBmfAccs3.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace {

using namespace platform;

// Progress is reported about this often per page (and at its end).
constexpr int PROGRESS_STEPS = 20;

void report(IfNativeCallback& cb, int number, const QString& text, int line)
{
    cb.notifyError(zvkOwnId(number), 0, text, QStringLiteral(__FILE__), line);
}

struct PagePreview
{
    QString path;
    int width = 0;
    int height = 0;
};

class BmfAccess final : public ZvkBmfAccs3
{
public:
    void initialize() override {}
    void cleaning() override {}

    int inspectBmf(IfNativeCallback& cb, const IfZvkBmfSpool& spool, IfZvkBmfOutput& out) override
    {
        const QDir work(cb.queryJobWorkDir());
        KivTicket info;
        QString problem;
        if (!info.load(work.filePath(QLatin1String(KIV_PRERIP_INFO)), &problem)) {
            report(cb, ZVK_BMF_ERR_INFO, work.filePath(QLatin1String(KIV_PRERIP_INFO)) + QStringLiteral(": ") + problem, __LINE__);
            return ZVK_FAILED;
        }
        bool ok = false;
        const int pages = info.value(QStringLiteral("Pages")).toInt(&ok);
        if (!ok || pages < 1) {
            report(cb, ZVK_BMF_ERR_INFO, QStringLiteral("no page count in %1").arg(QLatin1String(KIV_PRERIP_INFO)), __LINE__);
            return ZVK_FAILED;
        }
        if (pages != spool.queryPages()) {
            report(cb, ZVK_BMF_ERR_PAGES, QStringLiteral("%1 previews for a job of %2 pages").arg(pages).arg(spool.queryPages()),
                   __LINE__);
            return ZVK_FAILED;
        }
        // Everything is checked before the first byte is handed over.
        QList<PagePreview> previews;
        for (int page = 1; page <= pages; ++page) {
            PagePreview p;
            if (!preview(info, work, page, p, problem)) {
                report(cb, ZVK_BMF_ERR_PAGE, problem, __LINE__);
                return ZVK_FAILED;
            }
            previews.append(p);
        }
        QList<QPair<int, QString>> spots;
        const int spotCount = info.value(QStringLiteral("Spot.Count")).toInt();
        for (int i = 1; i <= std::clamp(spotCount, 0, 4095); ++i) {
            const QString name = info.value(QStringLiteral("Spot.%1").arg(i));
            if (!name.isNull())
                spots.append({i, name});
        }

        if (!out.createSpotInfo())
            return refused(cb, QStringLiteral("createSpotInfo"), __LINE__);
        for (const auto& s : spots)
            out.notifySpotData(s.first, s.second);
        if (!out.saveSpotInfo())
            return refused(cb, QStringLiteral("saveSpotInfo"), __LINE__);

        for (int page = 1; page <= pages; ++page) {
            const PagePreview& p = previews.at(page - 1);
            QFile f(p.path);
            if (!f.open(QIODevice::ReadOnly)) {
                report(cb, ZVK_BMF_ERR_PAGE, QStringLiteral("%1: %2").arg(p.path, f.errorString()), __LINE__);
                return ZVK_FAILED;
            }
            cb.notifyPageChanged(page);
            if (!out.openOutputChannel(page, p.width, p.height))
                return refused(cb, QStringLiteral("openOutputChannel %1").arg(page), __LINE__);
            const qint64 rowBytes = qint64(p.width) * ZVK_BMF_PIXEL_BYTES;
            const int every = std::max(1, p.height / PROGRESS_STEPS);
            for (int y = 0; y < p.height; ++y) {
                const QByteArray row = f.read(rowBytes);
                if (row.size() != rowBytes) {
                    out.closeOutputChannel(page);
                    report(cb, ZVK_BMF_ERR_PAGE, QStringLiteral("%1 ends at row %2").arg(p.path).arg(y), __LINE__);
                    return ZVK_FAILED;
                }
                if (!out.notifyPreviewData(page, 0, y, p.width, row)) {
                    out.closeOutputChannel(page);
                    return refused(cb, QStringLiteral("notifyPreviewData %1, row %2").arg(page).arg(y), __LINE__);
                }
                if ((y + 1) % every == 0 && y + 1 < p.height &&
                    cb.notifyProgress(KIV_PHASE_OUTPUT, int(qint64(y + 1) * 100 / p.height), page)) {
                    out.closeOutputChannel(page);
                    return ZVK_CANCEL;
                }
            }
            if (!out.closeOutputChannel(page))
                return refused(cb, QStringLiteral("closeOutputChannel %1").arg(page), __LINE__);
            if (cb.notifyProgress(KIV_PHASE_OUTPUT, 100, page))
                return page == pages ? ZVK_SUCCESS : ZVK_CANCEL;
        }
        return ZVK_SUCCESS;
    }

private:
    static int refused(IfNativeCallback& cb, const QString& what, int line)
    {
        report(cb, ZVK_BMF_ERR_TAKEN, what, line);
        return ZVK_FAILED;
    }

    static bool preview(const KivTicket& info, const QDir& work, int page, PagePreview& p, QString& problem)
    {
        const QString key = QStringLiteral("Page.%1.").arg(page);
        bool okW = false, okH = false;
        p.width = info.value(key + QStringLiteral("Width")).toInt(&okW);
        p.height = info.value(key + QStringLiteral("Height")).toInt(&okH);
        const QString name = info.value(key + QStringLiteral("File"));
        if (!okW || !okH || p.width < 1 || p.height < 1 || p.width > ZVK_BMF_MAX_SIDE || p.height > ZVK_BMF_MAX_SIDE) {
            problem = QStringLiteral("page %1 has no usable preview size").arg(page);
            return false;
        }
        // Only files of the work folder itself are read.
        if (name.isEmpty() || name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')) ||
            name == QLatin1String("..") || name == QLatin1String(".")) {
            problem = QStringLiteral("page %1 names no preview file of the work folder").arg(page);
            return false;
        }
        p.path = work.filePath(name);
        const QFileInfo fi(p.path);
        const qint64 expected = qint64(p.width) * p.height * ZVK_BMF_PIXEL_BYTES;
        if (!fi.isFile() || fi.size() != expected) {
            problem = QStringLiteral("%1 holds %2 bytes, %3 x %4 pixels need %5")
                          .arg(p.path).arg(fi.exists() ? fi.size() : -1).arg(p.width).arg(p.height).arg(expected);
            return false;
        }
        return true;
    }
};

} // namespace

extern "C" Q_DECL_EXPORT platform::ZvkBmfAccs3* ZvkBmfAccs3_create()
{
    static BmfAccess instance;
    return &instance;
}
