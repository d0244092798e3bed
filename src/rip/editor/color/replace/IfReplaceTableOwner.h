#pragma once

#include "cmn/color/Cmyk.h"

#include <QPoint>
#include <QString>
#include <QStringList>

#include <optional>

namespace rip {

// What the replace table panel reports to the replacement editor that owns it (the multi-colour
// and gradation editors). A source colour is a pair (spot index, packed KCMY or gradation
// code), either part absent. On the GUI thread.
class IfReplaceTableOwner
{
public:
    virtual ~IfReplaceTableOwner() = default;

    virtual void reportCancelSetup(const std::optional<QPoint>& point) = 0;
    virtual void reportSelecteReplaceInfo() = 0;
    virtual void reportSelecteReplaceInfoChanged(const std::optional<qint32>& spot, const std::optional<qint32>& kcmy,
                                                 bool fromTable) = 0;
    // 1: the colours the page uses; 2: stored entries the page does not use.
    virtual void reportChangeDisplayMode(int view) = 0;
    virtual bool reportCheckCollectionColor(const QString& name) = 0;
    virtual void reportCollectionImport(const QStringList& names) = 0;
    // How the source colour prints after the job's colour conversion; none until known.
    virtual std::optional<cmn::Cmyk> reportGetProfileColor(const std::optional<qint32>& spot,
                                                           const std::optional<qint32>& kcmy) = 0;
};

} // namespace rip
