#include "controls/formloading.h"

namespace kelvane {

namespace {
// Windows may build inside one another's loading (a dialog set up while the
// main window loads), so this counts rather than flags.
int loadingDepth = 0;
} // namespace

FormLoading::FormLoading()
{
    ++loadingDepth;
}

FormLoading::~FormLoading()
{
    --loadingDepth;
}

bool FormLoading::active()
{
    return loadingDepth > 0;
}

} // namespace kelvane
