#pragma once

#include "platform/include/ZvkCmdPrn3.h"

#include <QList>
#include <QString>

#include <functional>

namespace rip {

// What a print or cut hands to its library: the printer's model, the print mode's pass, a
// title, the rasters with their places on the media and which spot colours are cut lines.
class PrintSource final : public platform::IfZvkPrintSource
{
public:
    PrintSource(const QString& modelCode, const QString& subCode, int pass, const QString& title)
        : i_sCode(modelCode), i_sSubCode(subCode), i_nPass(pass), i_sTitle(title)
    {
    }

    void addItem(const platform::ZvkPrintItem& item) { i_items.append(item); }
    void setCutNames(std::function<bool(const QString&)> isCut) { i_isCut = std::move(isCut); }

    QString queryModelCode() override { return i_sCode; }
    QString querySubCode() override { return i_sSubCode; }
    int queryPass() override { return i_nPass; }
    QString queryTitle() override { return i_sTitle; }
    int queryItemCount() override { return int(i_items.size()); }
    platform::ZvkPrintItem queryItem(int index) override { return i_items.value(index); }
    bool isCutName(const QString& plate) override { return i_isCut && i_isCut(plate); }

private:
    QString i_sCode;
    QString i_sSubCode;
    int i_nPass;
    QString i_sTitle;
    QList<platform::ZvkPrintItem> i_items;
    std::function<bool(const QString&)> i_isCut;
};

} // namespace rip
