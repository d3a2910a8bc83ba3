#pragma once

#include "app/sheet/sheetinput.h"

#include <functional>

class QWidget;

namespace kelvane::buildsheet {

// Shows the sheet in Qt's print preview, from which the user prints it or
// saves it as PDF, and changes the wrap allowance and the units. Modal; tests
// replace it so that nothing blocks them.
void previewSheet(QWidget* parent, const SheetInput& input);

using SheetPreviewHook = std::function<void(QWidget* parent, const SheetInput& input)>;
// An empty hook puts the print preview back. Returns the hook that was in force.
SheetPreviewHook setSheetPreviewHook(SheetPreviewHook hook);

} // namespace kelvane::buildsheet
