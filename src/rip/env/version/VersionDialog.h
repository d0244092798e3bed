#pragma once

#include "rip/ui/AbOkDialog.h"

#include <memory>

class QLabel;
class QPlainTextEdit;
class QScrollArea;

namespace rip {

class VersionInfoPanel;

// The version dialog: the product's version picture, a short text naming the product and its
// RIP core, and the scrolling table of versions (VersionInfoPanel). Everything shown comes from
// the version settings that start-up recorded.
class VersionDialog final : public AbOkDialog
{
public:
    static constexpr const char* PNL_VERSION = "pl____ver";
    static constexpr const char* LBL_IMAGE = "lb____img";
    static constexpr const char* TXT_INFO = "xa____inf";
    static constexpr const char* SPN_DETAIL = "sp____dtl";
    static constexpr const char* PNL_DETAIL = "pl____dtl";
    static constexpr const char* LBL_TITLE = "w011";
    static constexpr const char* MSG_CORE = "IJ1_VER000_CORE";
    static constexpr const char* PTN_TITLE = "{0}  [{1}]";
    static constexpr int INFO_FONT_POINTS = 11;

    explicit VersionDialog(QWidget* owner);
    ~VersionDialog() override;

    static std::unique_ptr<VersionDialog> openVersionDialog(QWidget* owner);
    // The title as the dialog shows it.
    static QString title();

    VersionInfoPanel* getInfoPanel() const { return i_pnlDetail; }

protected:
    bool _concreteInitialize(const std::any& argument) override;
    void _createContents() override;
    void _layoutContents() override;
    void _processOk() override;

private:
    QWidget* i_pnlVersion = nullptr;
    QLabel* i_lblImage = nullptr;
    QPlainTextEdit* i_txtInfo = nullptr;
    QScrollArea* i_spnDetail = nullptr;
    VersionInfoPanel* i_pnlDetail = nullptr;
};

} // namespace rip
