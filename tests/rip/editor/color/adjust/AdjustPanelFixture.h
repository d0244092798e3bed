#pragma once

// The colour adjustment sub-tab on the real stores: a temporary installation with the profile
// database of the seed and printer 4 of model 013302, whose profiles 1091 (major version 2:
// single ink limit and gray balance) and 1092 (version 3: multi ink limit and linearisation)
// the job's print parameters name; the sub-tab built as the colour tab builds it, shown.

#include "rip/adjust/AdjustFixture.h"

#include "cmn/widgets/ListPane.h"
#include "cmn/widgets/StoppableList.h"
#include "rip/adjust/ClColorAdjustControler.h"
#include "rip/adjust/AdjustControlers.h"
#include "rip/editor/EditorControler.h"
#include "rip/editor/color/adjust/AbColorAdjustGroup.h"
#include "rip/editor/color/adjust/AbColorAdjustListPanel.h"
#include "rip/editor/color/adjust/ClColorAdjustPanel.h"
#include "rip/properties/AbPropCurve.h"
#include "rip/properties/XmlEdit.h"
#include "rip/properties/XmlPrint.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

namespace adjustpanel {

inline const QString MODEL = QStringLiteral("013302");
inline const QString V2 = QStringLiteral("RT1620C_GlossyVinyl_720x720_v2.icc");
inline const QString V3 = QStringLiteral("RT1620C_MatteVinyl_720x1440_v3.icc");
constexpr int PRINTER = 4;

inline QString L(const char* s) { return QString::fromLatin1(s); }

class AdjustPanelFixture : public adjusttest::AdjustFixture {
protected:
    void SetUp() override
    {
        AdjustFixture::SetUp();
        printer(PRINTER, MODEL);
        rip::EditorControler::disposeInstance();
        store = rip::ClColorAdjustControlers::getInstance().getControler(PRINTER);
        profiles = rip::ClProfileControlers::getInstance().getControler(PRINTER);
        ASSERT_NE(store, nullptr);
        ASSERT_NE(profiles, nullptr);
        pane = std::make_unique<QTabWidget>();
        sub = new rip::ClColorAdjustPanel(nullptr, L("pl___p100"), pane.get(), store, profiles);
        sub->build();
        pane->resize(1000, 700);
        pane->show();
        edit = std::make_shared<rip::XmlEdit>();
        print = std::make_shared<rip::XmlPrint>();
    }

    void TearDown() override
    {
        pane.reset();
        rip::EditorControler::disposeInstance();
        AdjustFixture::TearDown();
    }

    // The job on a profile with a set name; the sub-tab targeted and shown.
    void target(const QString& profile, const QString& setName = QString(""))
    {
        print->setDeviceProfileName(profile);
        edit->setColorAdjustFile(setName);
        sub->forceSetTarget(edit, print);
        sub->forceDisp();
    }

    // A stored set made through the store, with its file.
    std::shared_ptr<rip::AbPropCurve> stored(const QString& profile, const QString& name)
    {
        auto set = store->newProperty(name, profiles->getProfileInfo(profile));
        EXPECT_TRUE(set && set->saveProperty());
        store->disposeProperty(set.get());
        return set;
    }

    rip::AbColorAdjustListPanel* list() const { return sub->getListPanel(); }
    rip::AbColorAdjustGroup* group() const { return sub->getGroup(); }
    cmn::StoppableList* setList() const { return list()->getList(); }
    QString selectedName() const
    {
        const int row = setList()->getSelectedIndex();
        return row < 0 ? QString() : setList()->item(row)->text();
    }
    template <class W = QWidget>
    W* in(QWidget* panel, const char* name) const
    {
        auto* mapped = dynamic_cast<rip::AbMappablePanel*>(panel);
        return mapped != nullptr ? dynamic_cast<W*>(mapped->getComponentMapper().getComponent(L(name))) : nullptr;
    }
    QPushButton* listButton(const char* name) const { return in<QPushButton>(list(), name); }
    void typeName(const QString& name) { in<QLineEdit>(list(), rip::AbColorAdjustListPanel::TXT_FILE)->setText(name); }
    void click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); }

    rip::ClColorAdjustControler* store = nullptr;
    rip::AbDeviceProfileControler* profiles = nullptr;
    std::unique_ptr<QTabWidget> pane;
    rip::ClColorAdjustPanel* sub = nullptr;
    std::shared_ptr<rip::XmlEdit> edit;
    std::shared_ptr<rip::XmlPrint> print;
};

} // namespace adjustpanel
