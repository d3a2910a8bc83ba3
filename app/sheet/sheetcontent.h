#pragma once

#include "app/sheet/sheetinput.h"
#include "app/sheet/sheetsettings.h"
#include "calc/wirecutting.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace kelvane::sheet {

// Where a set of lengths comes from, which the sheet says beside them.
enum class LengthSource : std::uint8_t {
    Simulated,          // a refinement of this very design
    Calculated,         // the window's S1 and S2
    CalculatedReduced,  // the window's lengths 3% shorter
};

struct SectionLength {
    QString name;
    calc::CutLength length;
};

struct LengthSet {
    LengthSource source = LengthSource::Calculated;
    QString label;
    QList<SectionLength> sections;  // one leg's, from the feed out: S1, S2, ...
};

struct TableRow {
    QStringList cells;
    bool heading = false;  // one cell across the table
};

struct Table {
    QString title;
    QStringList header;
    QList<TableRow> rows;
    QStringList notes;
};

// An inverted V as it hangs, which the drawing shows to scale below the legs
// drawn straight: the numbers the drawing's note gives, and their labels.
struct HungVee {
    double mastM = 0;        // the feed point's height
    double apexDeg = 0;      // between the legs
    double endHeightM = 0;   // the ends above the ground
    QString mastLabel;
    QString angleLabel;
    QString endLabel;
};

struct CaptionedValue {
    QString caption;
    QString value;
};

// The page, as text and numbers that the drawing and the layout take as they
// are: every number already written with the user's separator.
struct SheetContent {
    Paper paper = Paper::A4;
    Units units = Units::Metres;

    QString title;
    QString subtitle;
    QStringList inputs;
    QString inputsNote;  // the method's angles, which gave the window's lengths

    // The drawing: one leg's sections as the first length set has them, from
    // the feed out, a trap between each two.
    QList<double> drawnM;
    QList<QString> drawnLabels;  // electrical and cut length of S1, S2, ...
    QString drawingNote;
    std::optional<HungVee> vee;  // none for a flat top

    QList<LengthSet> lengthSets;  // the first is the one to cut
    // In a box above the lengths when they are not simulated: they are the
    // method's starting point (and why they cannot be right, where they cannot).
    QString lengthsWarning;
    Table lengths;

    QString trapTitle;
    QList<CaptionedValue> trap;
    QString trapBuildTitle;
    QList<CaptionedValue> trapBuild;
    QString trapWiring;  // how the trap's ends join the wire, where that is not plain
    QString trapMismatch;  // the builder's trap is not the design's: the lengths are not for it
    QString benchCheck;

    QString simulationTitle;
    std::optional<Table> bands;
    std::optional<Table> trim;
    // With a measured sweep open: what it measured on each band, and the
    // cuts of the trim table and of the fitted model, in its notes.
    std::optional<Table> measured;
    QStringList trimmingNotes;
};

// The sheet for a design, or the sentence that says why it has none (a leg
// with no length that can be cut, an allowance that cannot be wound).
struct SheetOutcome {
    std::optional<SheetContent> content;
    QString problem;
    bool ok() const { return content.has_value(); }
};

SheetOutcome buildSheetContent(const SheetInput& input);

// The tables both sheets share: the wire to cut, and what the NEC-2 check
// expects on each band at `lengths` (words for the lengths it checked).
Table lengthTable(const QList<LengthSet>& sets, const SheetSettings& settings, Units units);
Table bandTable(const nec::CheckReport& report, const QString& lengths);
Table bandTable(const QList<nec::BandReport>& bands, nec::Ground ground, double referenceOhm, const QString& lengths);
// The bench check of traps resonating at these frequencies, each within ±1 %.
QString benchCheck(double f0Mhz);

// Whether a refinement started from the design as it is now (within rounding
// of the last digit), so that its lengths belong to it.
bool refinementBelongsTo(const nec::RefinedLengths& refinement, const design::DesignValue& design);

} // namespace kelvane::sheet
