/*
 * Declares the Qt panels on which a job's colour matching is edited. ColorMatchingPanel is the
 * outer tab; its inner panels cover rendering depth, the matching switch, input profiles and the
 * two object kinds. The edit and print documents come down through forceSetTarget as shared
 * pointers, display requests through forceDisp, and component events reach the inner panels
 * through update. A changed device profile has its own path, forceDeviceProfileChanged, which the
 * outer panel and the two matching panels implement.
 */
#pragma once

#include "rip/editor/IfDeviceProfileRelatedColleague.h"
#include "rip/editor/color/IfColorEditColleague.h"
#include "rip/properties/XmlEdit.h"
#include "rip/ui/AbMappablePanel.h"
#include "rip/ui/AbTabablePanel.h"

#include <QList>
#include <QMap>
#include <QRecursiveMutex>

namespace rip {

class AbColorEditPanel;
class AbDeviceProfileControler;
class AbProfileControler;
class ColorMatchingPanel;
class DeviceProfile;

// An inner panel of the matching sub-tab: it records the documents it is given.
class AbMatchDocumentPanel : public AbMappablePanel, public IfColorEditColleague {
public:
    using AbMappablePanel::AbMappablePanel;

    // Swaps both documents at once and redraws nothing, so forceDisp has to follow before the new
    // values can appear. Null pointers are stored as they come.
    void forceSetTarget(const std::shared_ptr<XmlEdit>& edit, const std::shared_ptr<XmlPrint>& print) override
    {
        i_prmEdit = edit;
        i_prmPrint = print;
    }
    using QWidget::update;

protected:
    // Both are null until the first forceSetTarget, so code that reads them has to allow for a
    // panel without documents.
    std::shared_ptr<XmlEdit> i_prmEdit;
    std::shared_ptr<XmlPrint> i_prmPrint;
};

// The rendering bit depth of the job (8 or 16 bits); shown for device profiles of major
// version 3 or later.
class RenderingPanel final : public AbMatchDocumentPanel {
public:
    static constexpr const char* LBL_TITLE = "lb___p140";
    static constexpr const char* RDO_8BIT = "rb508v045";
    static constexpr const char* RDO_16BIT = "rb509v046";

    RenderingPanel(ColorMatchingPanel* match, const QString& name);

    void forceDisp() override;
    void update(QObject* source, const cmn::ComponentEvent& event) override;

protected:
    void _createComponents() override;
    void _layoutComponents() override;

private:
    // A plain pointer that does not keep the outer panel alive; it must outlive this panel.
    ColorMatchingPanel* i_mdtrMatch;
};

// Colour matching on or off.
class MatchingEnablePanel final : public AbMatchDocumentPanel {
public:
    static constexpr const char* CHK_ENBL = "cb500v008";

    MatchingEnablePanel(ColorMatchingPanel* match, const QString& name);

    void forceDisp() override;
    void update(QObject* source, const cmn::ComponentEvent& event) override;

protected:
    void _createComponents() override;
    void _layoutComponents() override;
};

// The RGB and CMYK input profiles and their switches; profiles are shown without their
// extension and stored with their full name and code.
class InputProfilePanel final : public AbMatchDocumentPanel {
public:
    static constexpr const char* LBL_TITLE = "lb___c200";
    static constexpr const char* CHK_RGB = "cb501c180";
    static constexpr const char* CMB_RGB = "mx500____";
    static constexpr const char* CHK_CMYK = "cb502c181";
    static constexpr const char* CMB_CMYK = "mx501____";

    // The input profile controllers; none given: the program's.
    InputProfilePanel(ColorMatchingPanel* match, const QString& name, AbProfileControler* rgb = nullptr,
                      AbProfileControler* cmyk = nullptr);

    void forceDisp() override;
    void update(QObject* source, const cmn::ComponentEvent& event) override;
    using QWidget::update;

    // The name shown for a profile: up to its last ".".
    static QString shownName(const QString& name);

protected:
    void _createComponents() override;
    void _layoutComponents() override;

private:
    void _initProfileList();
    // The map is a writable reference, so one routine can serve both the RGB and the CMYK list,
    // each call with its own map.
    void _fill(const char* combo, AbProfileControler* controler, QMap<qint32, QString>& map);
    // The optional carries three states: on, off and not set. An empty value must not be treated
    // as off without deciding so.
    void _show(const char* check, const char* combo, const std::optional<bool>& on, AbProfileControler* controler,
               const QMap<qint32, QString>& map, const QString& stored);
    void _choose(const char* combo, AbProfileControler* controler, const QMap<qint32, QString>& map, bool rgb);

    AbProfileControler* i_ctlrRgb;
    AbProfileControler* i_ctlrCmyk;
    // QMap holds one name per key in ascending key order; inserting under a key already present
    // replaces the earlier name. The RGB and CMYK keys live in separate maps, so the same number
    // may stand in both.
    QMap<qint32, QString> i_profRgb_m;
    QMap<qint32, QString> i_profCmyk_m;
};

// The matching of one object kind: method (gray or ICC), intent, pure and secondary colours.
class AbMatchingPanel : public AbMatchDocumentPanel, public IfDeviceProfileRelatedColleague {
public:
    static constexpr const char* RDO_GRAY = "rb501p112";
    static constexpr const char* RDO_ICM = "rb502p120";
    static constexpr const char* CMB_ITNT = "mx502____";
    static constexpr const char* CHK_K = "cb503p130";
    static constexpr const char* CHK_C = "cb504p131";
    static constexpr const char* CHK_M = "cb505p132";
    static constexpr const char* CHK_Y = "cb506p133";
    static constexpr const char* CHK_RGB = "cb510p141";

    // The values of one object kind in the edit parameters.
    struct Kind {
        // Member pointers let one panel class work on either object kind. They are applied to the
        // document object, for example ((*i_prmEdit).*i_kind.matching)(); shared_ptr has no ->*
        // operator, and the document must not be null. Matching, intent and save share the same
        // types, so a Kind filled by position with two of them swapped still compiles and edits
        // the wrong value.
        XmlEdit::OptInt (XmlEdit::*matching)() const;
        void (XmlEdit::*setMatching)(const XmlEdit::OptInt&);
        XmlEdit::OptInt (XmlEdit::*intent)() const;
        void (XmlEdit::*setIntent)(const XmlEdit::OptInt&);
        XmlEdit::OptInt (XmlEdit::*save)() const;
        void (XmlEdit::*setSave)(const XmlEdit::OptInt&);
        XmlEdit::OptBool (XmlEdit::*secondary)() const;
        void (XmlEdit::*setSecondary)(const XmlEdit::OptBool&);
        // Copying a Kind copies these two pointers and not their text, so the text has to live as
        // long as the panel, as a string literal does.
        const char* title;
        const char* grayReset;
    };

    AbMatchingPanel(const Kind& kind, ColorMatchingPanel* match, const QString& name, AbDeviceProfileControler* profiles);

    void forceDeviceProfileChanged() override;
    // Forwards to the virtual _disp, so a subclass that needs a different display overrides _disp
    // and both entry points stay the same.
    void forceDisp() override { _disp(); }
    void update(QObject* source, const cmn::ComponentEvent& event) override;

protected:
    virtual void _correctMatchingMethod();
    virtual void _correctSaveSecondaryColor();
    virtual void _disp();
    void _createComponents() override;
    void _layoutComponents() override;

private:
    std::shared_ptr<DeviceProfile> _profile() const;
    void _initIntentList();
    void _setBit(qint32 bit, bool on);

    // Held by value, so the Kind given to the constructor may be a temporary.
    Kind i_kind;
    QMap<qint32, QString> i_itntIcm_m;
    ColorMatchingPanel* i_mdtrMatch;
    AbDeviceProfileControler* i_ctlrProf;
};

// Adds no overrides: whatever sets it apart from the illustration panel comes from its
// constructor, above all the Kind handed to the base. A change in AbMatchingPanel therefore
// affects both.
class ImageMatchingPanel final : public AbMatchingPanel {
public:
    ImageMatchingPanel(ColorMatchingPanel* match, const QString& name, AbDeviceProfileControler* profiles);
};

class IllustMatchingPanel final : public AbMatchingPanel {
public:
    IllustMatchingPanel(ColorMatchingPanel* match, const QString& name, AbDeviceProfileControler* profiles);
};

// The colour matching sub-tab of the colour method.
class ColorMatchingPanel final : public AbTabablePanel, public IfColorEditColleague, public IfDeviceProfileRelatedColleague {
public:
    static constexpr const char* PNL_RENDERING = "pl___p140";
    static constexpr const char* PNL_ENBL = "pl______0";
    static constexpr const char* PNL_INPUT = "pl___c200";
    static constexpr const char* PNL_ILLUST = "pn___p103";
    static constexpr const char* PNL_IMAGE = "pn___p104";

    // The colour tab (may be none), the name, the sub-tab pane, the colour profile controller
    // (none: the editor controller's) and the input profile controllers (none: the program's).
    ColorMatchingPanel(AbColorEditPanel* tab, const QString& name, QTabWidget* pane,
                       AbDeviceProfileControler* profiles = nullptr, AbProfileControler* rgb = nullptr,
                       AbProfileControler* cmyk = nullptr);

    void forceDeviceProfileChanged() override;
    void forceDisp() override;
    void forceSetTarget(const std::shared_ptr<XmlEdit>& edit, const std::shared_ptr<XmlPrint>& print) override;
    virtual void reportRenderingModeChanged();

    // Null until the inner panel has been created.
    RenderingPanel* getRenderingPanel() const { return i_pnlRendering; }

protected:
    void _createComponents() override;
    void _layoutComponents() override;

private:
    void _checkProfileVersion();

    AbColorEditPanel* i_mdtrColor;
    // Plain interface pointers that own nothing. A matching panel implements both interfaces and
    // can stand in both lists; the rendering, switch and input panels fit only the first, so a
    // profile change cannot reach them through the second.
    QList<IfColorEditColleague*> i_clgThis_l;
    QList<IfDeviceProfileRelatedColleague*> i_clgProfRel_l;
    // Recursive, so a method holding the lock may call another that locks it on the same thread;
    // each lock needs its own unlock. Mutable, so const methods can lock too.
    mutable QRecursiveMutex i_lock;
    RenderingPanel* i_pnlRendering = nullptr;
    MatchingEnablePanel* i_pnlEnable = nullptr;
    InputProfilePanel* i_pnlInput = nullptr;
    IllustMatchingPanel* i_pnlIllust = nullptr;
    ImageMatchingPanel* i_pnlImage = nullptr;
    // The class has a field for the print document but none for the edit document, which the inner
    // panels hold.
    std::shared_ptr<XmlPrint> i_prmPrint;
    AbDeviceProfileControler* i_ctlrProf;
    AbProfileControler* i_ctlrRgb;
    AbProfileControler* i_ctlrCmyk;
};

} // namespace rip
