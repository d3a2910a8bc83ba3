#pragma once

#include "app/measured/measuredsweep.h"

#include <QString>
#include <QWidget>

#include <array>
#include <optional>

class QLabel;
class QPushButton;

namespace kelvane::neccheck {

// "Measured sweep…": the sweep of the built antenna, saved by an antenna
// analyser or a NanoVNA program, opened with the button or dropped on the
// window it watches. A file that cannot be read is refused whole, with its
// line and what was expected there, and the sweep before stays.
class MeasuredSweepPanel : public QWidget {
    Q_OBJECT
public:
    explicit MeasuredSweepPanel(QWidget* parent = nullptr);

    // Takes files dropped anywhere on window.
    void acceptDropsOn(QWidget* window);

    // Reads the file; false, with the problem shown, when it cannot be read.
    bool openFile(const QString& path);
    void forget();

    const std::optional<kelvane::measured::MeasuredSweep>& sweep() const { return m_sweep; }
    QString fileName() const { return m_fileName; }
    // Where the measured antenna resonates near each band; none where the
    // sweep shows no resonance there.
    std::array<std::optional<double>, 2> resonancesMhz(const std::array<double, 2>& bandsMhz) const;

public slots:
    void chooseFile();

signals:
    // Another sweep is open, or none.
    void sweepChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPushButton* m_open;
    QLabel* m_label;
    std::optional<kelvane::measured::MeasuredSweep> m_sweep;
    QString m_fileName;
    QWidget* m_window = nullptr;
};

} // namespace kelvane::neccheck
