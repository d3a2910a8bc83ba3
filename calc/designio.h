#pragma once

#include "calc/quantity.h"

namespace kelvane::calc {

// How the routines reach the window's controls: they read an input (or a result
// they wrote earlier) as the control's numeric value, and write a result by
// assigning it. The window implements this over its fields (FieldBinding);
// tests record it. A write may come back into the routines before it returns:
// in the window, assigning a field can run that field's change handler.
class DesignIo {
public:
    virtual ~DesignIo() = default;
    virtual double read(Quantity q) = 0;
    virtual void write(Quantity q, double value) = 0;
};

} // namespace kelvane::calc
