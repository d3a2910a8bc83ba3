#pragma once

#include "app/sheet/sheetinput.h"

class QWidget;

namespace kelvane::buildsheet {

// Shows the sheet in Qt's print preview, from which the user prints it or
// saves it as PDF, and changes the wrap allowance and the units. Modal; tests
// replace it (Services::previewSheet) so that nothing blocks them.
void previewSheet(QWidget* parent, const SheetInput& input);

} // namespace kelvane::buildsheet
