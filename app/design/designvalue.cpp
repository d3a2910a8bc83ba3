#include "app/design/designvalue.h"

namespace kelvane::design {

Inputs Inputs::defaults()
{
    Inputs inputs;
    for (int i = 0; i < calc::inputCount; ++i)
        inputs[quantityAt(i)] = calc::info(quantityAt(i)).defaultValue;
    return inputs;
}

} // namespace kelvane::design
