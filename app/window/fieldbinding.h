#pragma once

#include "calc/designio.h"

#include <QCoreApplication>

#include <array>
#include <bitset>
#include <vector>

class QDoubleSpinBox;
class QString;
class QWidget;
class TDecimalNumberEdit;
namespace kelvane::design {
struct WindowField;
}

namespace kelvane::window {

// The calculation's view of the window: inputs are read as the controls'
// values, results written by assigning the fields' Value. Two things the
// fields alone would get wrong are settled here, before the write:
// - a result too large for its field is not left to the field, which would put
//   its previous number back: the field is emptied and says "out of range";
// - a result that cannot be known (NaN) empties its field.
// It also remembers which results were written while a handler runs, so that
// a handler that fails can clear what it did not bring up to date.
class FieldBinding : public kelvane::calc::DesignIo {
    Q_DECLARE_TR_FUNCTIONS(FieldBinding)

public:
    using Quantity = kelvane::calc::Quantity;
    using Written = std::bitset<kelvane::calc::quantityCount>;

    // Finds every control of the quantities by its object name below window.
    explicit FieldBinding(QWidget& window);

    double read(Quantity q) override;
    void write(Quantity q, double value) override;

    // Empties a result field (no number belongs to the inputs it stands for).
    void clear(Quantity q);

    TDecimalNumberEdit* field(Quantity q) const;
    QDoubleSpinBox* spinEdit(Quantity q) const;

    // A result as the window shows it: its number as computed, unrounded (NaN
    // when the field shows none) and whether it was too large for its field.
    double shownValue(Quantity q) const;
    bool showsOutOfRange(Quantity q) const { return m_outOfRange.test(std::size_t(q)); }

    // Writes between beginTracking and endTracking are recorded; they nest.
    void beginTracking();
    Written endTracking();

    static const char* outOfRangeText();
    // The placeholder a field too narrow for the whole of it says instead.
    static QString outOfRangePlaceholder(const TDecimalNumberEdit& field);

private:
    // The field's accessible name is its caption, its description the unit
    // and whether it is a result.
    static void nameAfterCaption(QWidget& window, const kelvane::design::WindowField& quantity, QWidget& control);
    void showOutOfRange(TDecimalNumberEdit& field, double value);
    static void dropOutOfRangeMark(TDecimalNumberEdit& field);

    std::array<QWidget*, kelvane::calc::quantityCount> m_controls{};
    std::vector<Written> m_tracking;
    std::array<double, kelvane::calc::quantityCount> m_tooLarge{};  // the number an out-of-range field stands for
    Written m_outOfRange;
};

} // namespace kelvane::window
