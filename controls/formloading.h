#pragma once

namespace kelvane {

// While a window builds its controls from its stored description, the entry
// fields take their text and value as given: nothing is validated and no
// changed() is raised. The window holds one of these around setupUi().
class FormLoading {
public:
    FormLoading();
    ~FormLoading();
    FormLoading(const FormLoading&) = delete;
    FormLoading& operator=(const FormLoading&) = delete;

    static bool active();
};

} // namespace kelvane
