#pragma once

#include "rip/ui/AbMappablePanel.h"

#include <QStringList>

class QGridLayout;
class QLabel;

namespace rip {

class VersionDialog;

// The table of versions of the version dialog, all read from the version settings: the
// Windows rows, the printer driver and port driver files, then one row per other recorded
// module (its key and its value).
class VersionInfoPanel final : public AbMappablePanel
{
public:
    static constexpr const char* WIN_PRODUCT = "WIN_PRODUCT_NAME";
    static constexpr const char* WIN_SERVICE_PACK = "WIN_SERVICE_PACK";
    static constexpr const char* WIN_VERSION = "WIN_VERSION";
    static constexpr const char* WIN_SUB_VERSION = "WIN_SUB_VERSION";
    static constexpr const char* NOT_LIST_BUILD = "Build";
    static constexpr const char* NOT_LIST_VERSION = "Version";
    static constexpr const char* NOT_LIST__VERSION = "_VERSION";
    static constexpr const char* FILE_PSCRIPT5 = "PSCRIPT5.dll";
    static constexpr const char* FILE_PS5UI = "PS5UI.dll";
    static constexpr const char* FILE_FWPORT = "FWPORT.SYS";
    static constexpr const char* FILE_USB20D = "ZVUSB20D.SYS";
    static constexpr const char* FILE_USB20S = "ZVUSB20S.SYS";

    VersionInfoPanel(VersionDialog* root, const QString& name);

    // Fills the fixed rows and adds one row per listed module.
    void forceDisp();

    // Whether a key of the version settings is listed among the modules (letter case ignored).
    static bool isModuleKey(const QString& key);
    // The value text of a fixed row's value label, by component name; null when none.
    QString getValueText(const QString& name) const;
    // The module rows shown, as "key=value".
    QStringList getModuleRows() const { return i_sModule_l; }

protected:
    void _createComponents() override;
    void _layoutComponents() override;

private:
    QLabel* _fixedLabel(const QString& name, const QString& text, bool bordered);
    void _addRow(QLabel* caption, QLabel* value);
    void _addTitle(const char* name);

    VersionDialog* i_mdtrRoot;
    int i_nmRow = 0;
    QGridLayout* i_grid = nullptr;
    QStringList i_sModule_l;
};

} // namespace rip
