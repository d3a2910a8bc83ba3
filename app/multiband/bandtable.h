#pragma once

#include "calc/multiband.h"

#include <QList>
#include <QWidget>

class QDoubleSpinBox;
class QGroupBox;
class QLabel;
class QPushButton;
namespace kelvane::windowfit {
class ValueLabel;
}

namespace kelvane::multiband {

// The designer's inputs and lengths: the bands, lowest first, each with its
// frequency; and one leg from the feed out, each section with the band it is
// found for and its lengths (the line model's, the refined one), and between
// two sections a trap with its capacitor, assumed Q, resonance and coil.
// It shows what it is given and says what the user edits; the window decides
// what an edit means.
class BandTable : public QWidget {
    Q_OBJECT
public:
    enum class TrapValue { Capacitor, Q, Resonance };
    Q_ENUM(TrapValue)

    explicit BandTable(QWidget* parent = nullptr);

    // Shows the inputs without announcing an edit; the rows are made anew when
    // the number of bands changes.
    void showInputs(const calc::MultibandInputs& inputs);
    // The line model's lengths and coils (none on a fault) and the refined
    // lengths (empty while none belong to the inputs shown).
    void showLengths(const calc::MultibandResult& lineModel, const QList<double>& refinedM);

    int bandCount() const { return int(m_band.size()); }
    // The controls in the order Tab takes them: the bands, then the leg.
    QList<QWidget*> controls() const;

signals:
    // The user changed band `band` (from 0, the lowest). Each edit carries
    // its one value: the fields round what they show, the design does not.
    void bandEdited(int band, double mhz);
    // The user changed a value of trap `trap` (from 0, at the feed).
    void trapEdited(int trap, kelvane::multiband::BandTable::TrapValue which, double value);
    void removeRequested(int band);
    void trapBuilderRequested(int trap);
    // The rows were made anew: the window orders Tab again.
    void rowsRebuilt();

private:
    struct TrapRow {
        QDoubleSpinBox* capacitor = nullptr;
        QDoubleSpinBox* q = nullptr;
        QDoubleSpinBox* resonance = nullptr;
        kelvane::windowfit::ValueLabel* inductance = nullptr;
        QPushButton* builder = nullptr;
    };
    struct SectionRow {
        kelvane::windowfit::ValueLabel* band = nullptr;
        kelvane::windowfit::ValueLabel* lineModel = nullptr;
        kelvane::windowfit::ValueLabel* refined = nullptr;
    };

    void rebuild(int bands);
    QDoubleSpinBox* spin(double low, double high, int decimals, const QString& suffix, const QString& name,
                         const QString& description);

    QGroupBox* m_bandsBox = nullptr;
    QGroupBox* m_legBox = nullptr;
    QWidget* m_bandsRows = nullptr;
    QWidget* m_legRows = nullptr;
    QList<QDoubleSpinBox*> m_band;
    QList<QPushButton*> m_remove;
    QList<SectionRow> m_sections;
    QList<TrapRow> m_traps;
};

} // namespace kelvane::multiband
