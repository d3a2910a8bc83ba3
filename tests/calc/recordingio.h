#pragma once

#include "calc/designio.h"
#include "calc/quantity.h"

#include <QString>
#include <QStringList>

#include <array>
#include <functional>

// A stand-in for the window: inputs start at their defaults, every read and
// write is logged in order as "read dneF1" / "write dneL", and the last value
// written to each result is kept.
class RecordingIo : public kelvane::calc::DesignIo {
public:
    RecordingIo();

    double read(kelvane::calc::Quantity q) override;
    void write(kelvane::calc::Quantity q, double value) override;

    void set(kelvane::calc::Quantity q, double value);
    double value(kelvane::calc::Quantity q) const;
    bool written(kelvane::calc::Quantity q) const;
    // The last written value as its field shows it ("" before any write).
    QString shown(kelvane::calc::Quantity q) const;

    QStringList log;
    // Runs inside each write, after it is logged, as a field's change handler would.
    std::function<void(kelvane::calc::Quantity, double)> onWrite;

private:
    std::array<double, kelvane::calc::quantityCount> m_values{};
    std::array<bool, kelvane::calc::quantityCount> m_written{};
};

// A control name ("dneF1") to its quantity; fails the test on an unknown name.
kelvane::calc::Quantity quantityOf(const QString& control);

// x rounded to as many decimals as `given` has, in the same fixed notation, so
// that QCOMPARE(roundedLike(x, "17.3199307"), "17.3199307") holds exactly when
// 17.31993065 <= x < 17.31993075 (up to ties, which round to even).
QString roundedLike(double x, const QString& given);

// Feeds a run's inputs from a list such as {"dneF1=7.05", "fseC=75"}.
void setInputs(RecordingIo& io, const QStringList& assignments);
