#include "rip/editor/ModelEditors.h"
#include "rip/editor/area/InfAreaTable.h"
#include "rip/literal/MethodLiteral.h"
#include "rip/properties/PropModelTable.h"

#include <gtest/gtest.h>

#include <QSet>
#include <QString>

#include <vector>

namespace {

using rip::MethodLiteral;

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

// Every printer model has its colour editor, of the family of the model's media shape; every
// editor stands for a model of that shape; a flatbed model, and only a flatbed model, has its
// table geometry. A model added to one table and not to the others, or a row in the wrong
// family, would open a window without its print-area tab or check a layout against the wrong
// media.
TEST(ModelTableTest, EveryModelHasTheEditorAndTableOfItsMediaShape)
{
    QSet<QString> colour;
    for (const EditorRow& row : editorRows()) {
        SCOPED_TRACE(row.name);
        const rip::PropModelTable::ModelClass* model = rip::PropModelTable::findModelClass(row.model);
        ASSERT_NE(model, nullptr);
        EXPECT_EQ(row.flat, !model->vertical);
        if (row.method == MethodLiteral::IDX_COLOR)
            colour.insert(row.model);
    }

    QSet<QString> tables;
    for (const rip::InfAreaRow& row : rip::InfAreaTable::rows())
        tables.insert(QString::fromLatin1(row.className).mid(QString::fromLatin1(rip::AbInfArea::CLASS_PREFIX).size()));

    for (const rip::PropModelTable::ModelClass& model : rip::PropModelTable::getModelClasses()) {
        const QString key = QString::fromLatin1(model.key);
        SCOPED_TRACE(model.key);
        EXPECT_TRUE(colour.contains(key));
        EXPECT_EQ(tables.contains(key), !model.vertical);
        tables.remove(key);
    }
    EXPECT_TRUE(tables.isEmpty()) << "tables of no model: " << QStringList(tables.values()).join(QStringLiteral(", ")).toStdString();
}

} // namespace
