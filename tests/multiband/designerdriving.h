#pragma once

#include "app/multiband/multibandwindow.h"

#include <QDoubleSpinBox>
#include <QLabel>
#include <QList>
#include <QPushButton>
#include <QTest>

// What the user does in the multiband designer: press its buttons, type into
// its fields (each keystroke a change, as typing is), read what it shows.
namespace designerdriving {

using kelvane::multiband::MultibandWindow;

inline void press(MultibandWindow& w, const QString& button)
{
    auto* b = w.findChild<QPushButton*>(button);
    QVERIFY2(b, qPrintable(button));
    QVERIFY2(b->isEnabled(), qPrintable(button));
    QTest::mouseClick(b, Qt::LeftButton);
}

inline void type(MultibandWindow& w, const QString& field, double value)
{
    auto* spin = w.findChild<QDoubleSpinBox*>(field);
    QVERIFY2(spin, qPrintable(field));
    spin->setFocus();
    spin->selectAll();
    QTest::keyClicks(spin, QString::number(value, 'f', spin->decimals()).replace(QLatin1Char('.'), spin->locale().decimalPoint()));
    QCOMPARE(spin->value(), value);
}

inline QString shown(const MultibandWindow& w, const QString& label)
{
    const auto* l = w.findChild<QLabel*>(label);
    return l ? l->text() : QStringLiteral("<no %1>").arg(label);
}

// Bands and traps as a test gives them: bands lowest first, each trap from the
// feed out with its capacitor and resonance.
struct Leg {
    QList<double> bandsMhz;
    QList<double> capacitorsPf;
    QList<double> resonancesMhz;
};

// From the two bands the designer opens with, the bands added above, then
// every value typed as the user would.
inline void enter(MultibandWindow& w, const Leg& leg)
{
    while (w.value().bandCount() < leg.bandsMhz.size())
        press(w, QStringLiteral("addAboveButton"));
    for (int b = int(leg.bandsMhz.size()) - 1; b >= 0; --b)
        type(w, QStringLiteral("band%1Spin").arg(b + 1), leg.bandsMhz[b]);
    for (int t = 0; t < leg.capacitorsPf.size(); ++t) {
        type(w, QStringLiteral("trap%1CapacitorSpin").arg(t + 1), leg.capacitorsPf[t]);
        type(w, QStringLiteral("trap%1ResonanceSpin").arg(t + 1), leg.resonancesMhz[t]);
    }
}

} // namespace designerdriving

Q_DECLARE_METATYPE(designerdriving::Leg)
