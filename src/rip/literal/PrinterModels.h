#pragma once

#include "rip/literal/MethodLiteral.h"

#include <QString>
#include <QtGlobal>

#include <span>

namespace rip {

// The printer models the program carries, one row each, with what tells one model from another
// wherever the program goes by model: the media shape, the job methods it has an editor for, its
// print-head units, the table of a flatbed and the pages of its printer status panel. The lists
// that follow from a row are made from this table (the model sets and their family, the status
// records, the status panels and their pages, the flatbed tables and their print areas, the
// layout previews); the lists that need a class or settings of their own per model (the model
// set defaults, the setup defaults, the job editors, the print-area tabs, the head-unit rules,
// the code constants of ModelLiteral and the profile database) are held to it by the model-table
// tests. docs/architecture.md has the checklist for a new model.
class PrinterModels final
{
public:
    PrinterModels() = delete;

    enum class Shape { ROLL, FLATBED };

    // The job methods a model has an editor for, as bits of MethodLiteral's indices.
    static constexpr qint32 METHODS_COLOR = 1 << MethodLiteral::IDX_COLOR;
    static constexpr qint32 METHODS_SEPARATION =
        METHODS_COLOR | 1 << MethodLiteral::IDX_APP_SEP | 1 << MethodLiteral::IDX_RIP_SEP;
    static constexpr qint32 methodBit(qint32 method) { return 1 << method; }

    // The table of a flatbed model, in mm.
    struct Area
    {
        // The default origin of a print-area preset: at the corner, or in the middle of the
        // largest area.
        enum Origin { CORNER, CENTRE };

        double tableWidthMm;
        double tableHeightMm;
        // The margins between the table edge and the largest printable area.
        double topRestMm;
        double bottomRestMm;
        double leftRestMm;
        double rightRestMm;
        // The placement sample the print-area viewer draws at the origin.
        qint32 omitWidthMm;
        qint32 omitHeightMm;
        Origin origin;
    };

    // The class that makes each page of the model's printer status panel, by the page kind's
    // prefix; null: the model has no page of that kind.
    struct Pages
    {
        const char* general;
        const char* ink;
        const char* media;
        const char* heater;
    };

    struct Row
    {
        const char* code;      // the four-digit model code (product line and series)
        const char* subCode;   // the two-digit sub code
        Shape shape;
        qint32 methods;        // METHODS_...
        qint32 headUnits;      // the print-head units a job can choose among; 0: no choice
        const Area* area;      // the flatbed's table; null for a roll-fed model
        Pages pages;

        // The model key: code and sub code ("010301").
        QString getKey() const;
        bool isVertical() const { return shape == Shape::ROLL; }
        bool hasMethod(qint32 method) const { return method >= 0 && (methods & methodBit(method)) != 0; }
    };

    // Every model, in model-key order.
    static std::span<const Row> getRows();
    // The row of a model key, or of a code and sub code; null for a model the program does not
    // carry.
    static const Row* find(const QString& modelKey);
    static const Row* find(const QString& code, const QString& subCode);
};

} // namespace rip
