#pragma once

#include "windowfixture.h"

#include "app/trapbuilder/trapbuilderwindow.h"

// What a user does with the trap builder, for the tests that drive it from the
// main window.

// Opens the builder as its button does, on the design the window shows.
kelvane::trapbuilder::TrapBuilderWindow* openBuilder(WindowFixture& fixture);

// Typing into the builder's fields needs it to be the active window.
void activate(kelvane::trapbuilder::TrapBuilderWindow* builder);

// The text of one of the builder's result labels, found by its name.
QString shown(const kelvane::trapbuilder::TrapBuilderWindow& builder, const char* name);
