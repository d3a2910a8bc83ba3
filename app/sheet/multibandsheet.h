#pragma once

#include "app/design/multibandvalue.h"
#include "app/sheet/sheetcontent.h"
#include "nec/output/necreport.h"

#include <QDate>
#include <QLocale>
#include <QString>

#include <optional>

namespace kelvane::sheet {

// Everything the build sheet of a design of several bands is made from.
struct MultibandSheetInput {
    design::MultibandValue value;
    design::MultibandCalculation calculation;  // the line model's lengths and coils
    design::WireAsHung wire;
    nec::Ground ground = nec::Ground::FreeSpace;  // the lengths to build are those refined over it
    // The band check of the antenna to build, when it has run.
    std::optional<nec::MultibandCheckReport> check;
    SheetSettings settings;
    QLocale locale;
    QDate date;
    QString designName;
};

// What the sheet of a design of several bands is made from, on the wire
// `calculation` was worked out for, over `ground`: the same for the command
// line and the designer, which add the check, settings, date and name.
MultibandSheetInput multibandSheetInputOf(const design::MultibandValue& value,
                                          const design::MultibandCalculation& calculation,
                                          const design::WireAsHung& wire, nec::Ground ground);

// The same page as the two-band sheet's, for every section and every trap:
// the drawing with all of them, the wire to cut, each trap's L, C, resonance
// and Q with its bench check, and what the check expects on every band.
SheetOutcome buildMultibandSheetContent(const MultibandSheetInput& input);

} // namespace kelvane::sheet
