#include "cmn/util/MessageFormat.h"
#include "rip/editor/EditorTabs.h"
#include "rip/editor/ModelEditors.h"
#include "rip/editor/area/PrintAreaFactory.h"
#include "rip/editor/print/mode/AbProcessUseHeadunit.h"
#include "rip/editor/print/mode/HeadunitClasses.h"
#include "rip/instance/ClassUtil.h"
#include "rip/literal/MethodLiteral.h"
#include "rip/literal/PrinterModels.h"
#include "rip/printer/StatusPanelFactory.h"
#include "rip/printer/general/AbGeneralPanel.h"
#include "rip/printer/heater/AbHeaterPanel.h"
#include "rip/printer/ink/AbInkPanel.h"
#include "rip/printer/media/AbMediaPanel.h"

#include <gtest/gtest.h>

#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>

#include <vector>

namespace {

using rip::MethodLiteral;
using rip::PrinterModels;

struct EditorRow {
    const char* name;
    bool flat;
    qint32 method;
    QString model;
};

const std::vector<EditorRow>& editorRows()
{
    static const std::vector<EditorRow> rows{
#define TOVRA_EDITOR_ROW(Name, Family, method, code) \
    {#Name, rip::Family::FLAT, MethodLiteral::method, QString::fromLatin1(code)},
        TOVRA_MODEL_EDITORS(TOVRA_EDITOR_ROW)
#undef TOVRA_EDITOR_ROW
    };
    return rows;
}

QString printAreaClass(const PrinterModels::Row& row)
{
    return cmn::MessageFormat::format(QString::fromLatin1(rip::EditorTabs::PTN_PRINT_AREA),
                                      QVariantList{QString::fromLatin1(row.code), QString::fromLatin1(row.subCode)});
}

// The lists of the windows that need a class of their own per model hold the models of the model
// table, each with what its row says: a job editor for each method the model has, of the family
// of its media shape; a print-area tab for a model with a flatbed table; a head-unit rule for a
// model with head units; a status page for each page class its row names (a class the factory
// does not know makes no page). A model added to the table and not to one of these lists (or the
// other way) would open an editor without its tab, or a status panel without its page.
TEST(ModelTableTest, WindowListsHoldEveryPrinterModelAsItsRowSays)
{
    rip::PrintAreaFactory::registerClasses();
    rip::HeadunitClasses::registerClasses();

    QMap<QString, qint32> editorMethods;
    for (const EditorRow& editor : editorRows()) {
        SCOPED_TRACE(editor.name);
        const PrinterModels::Row* model = PrinterModels::find(editor.model);
        ASSERT_NE(model, nullptr) << "an editor of no printer model";
        EXPECT_EQ(editor.flat, !model->isVertical()) << "an editor of the other media shape";
        EXPECT_FALSE(editorMethods.value(editor.model) & PrinterModels::methodBit(editor.method)) << "a second editor";
        editorMethods[editor.model] |= PrinterModels::methodBit(editor.method);
    }

    struct Page {
        const char* prefix;
        const char* PrinterModels::Pages::*pageClass;
    };
    const Page pages[] = {
        {rip::AbGeneralPanel::CLASS_PREFIX, &PrinterModels::Pages::general},
        {rip::AbInkPanel::CLASS_PREFIX, &PrinterModels::Pages::ink},
        {rip::AbMediaPanel::CLASS_PREFIX, &PrinterModels::Pages::media},
        {rip::AbHeaterPanel::CLASS_PREFIX, &PrinterModels::Pages::heater},
    };

    for (const PrinterModels::Row& row : PrinterModels::getRows()) {
        const QString key = row.getKey();
        SCOPED_TRACE(key.toStdString());
        EXPECT_EQ(editorMethods.value(key), row.methods) << "the editors are not those of the model's methods";
        EXPECT_EQ(rip::ClassUtil::isRegistered(printAreaClass(row)), row.area != nullptr)
            << "a print-area tab for a model without a table, or none for a flatbed";
        EXPECT_EQ(rip::ClassUtil::isRegistered(rip::AbProcessUseHeadunit::getClassName(
                      QString::fromLatin1(row.code), QString::fromLatin1(row.subCode))),
                  row.headUnits > 0)
            << "a head-unit rule without head units, or head units without a rule";
        for (const Page& page : pages) {
            const char* pageClass = row.pages.*page.pageClass;
            EXPECT_EQ(rip::StatusPanelFactory::isExistClass(QString::fromLatin1(page.prefix) + key), pageClass != nullptr)
                << page.prefix << " page of class " << (pageClass ? pageClass : "none");
        }
    }
}

} // namespace
