#include "windowfixture.h"

#include "calc/designio.h"
#include "calc/floatingpointerror.h"
#include "calc/trapdipole.h"

#include <QStyle>
#include <QStyleOptionSpinBox>
#include <QTest>

#include <array>
#include <cmath>

using kelvane::window::TfrmMain;

using kelvane::calc::isInput;
using kelvane::design::ControlKind;
using kelvane::design::windowField;
using kelvane::design::windowFields;
using kelvane::calc::Quantity;

WindowFixture::WindowFixture()
    : m_services([this](kelvane::Services& s) {
        s.beep = [this] { ++beeps; };
        s.errorDialog = [this](const kelvane::ErrorReport& report) {
            errors.append(report);
            return kelvane::ErrorChoice::Ok;
        };
    })
{
    m_window = std::make_unique<TfrmMain>();
    m_window->setRoutineObserver([this](const char* routine) { routines.append(QString::fromLatin1(routine)); });
    m_window->show();
    QApplication::setActiveWindow(m_window.get());
    if (!QTest::qWaitForWindowActive(m_window.get()))
        qWarning("the window did not become active");
}

WindowFixture::~WindowFixture()
{
    // The window goes while the services it was made with are still in force.
    m_window.reset();
}

TDecimalNumberEdit* WindowFixture::field(const char* name) const
{
    return m_window->findChild<TDecimalNumberEdit*>(QString::fromLatin1(name));
}

QDoubleSpinBox* WindowFixture::spin(const char* name) const
{
    return m_window->findChild<QDoubleSpinBox*>(QString::fromLatin1(name));
}

TDecimalNumberEdit* WindowFixture::field(Quantity q) const
{
    const auto control = windowField(q).control;
    return m_window->findChild<TDecimalNumberEdit*>(QString::fromUtf8(control.data(), qsizetype(control.size())));
}

void WindowFixture::typeInto(QWidget* control, const QString& keys)
{
    control->setFocus(Qt::TabFocusReason);
    if (auto* spinEdit = qobject_cast<QDoubleSpinBox*>(control))
        spinEdit->selectAll();
    QTest::keyClicks(control, keys);
}

void WindowFixture::leave(QWidget* control)
{
    control->setFocus(Qt::TabFocusReason);
    QTest::keyClick(control, Qt::Key_Tab);
}

void WindowFixture::clickSpinUp(QDoubleSpinBox* spinEdit)
{
    QStyleOptionSpinBox option;
    option.initFrom(spinEdit);
    option.subControls = QStyle::SC_SpinBoxUp;
    option.buttonSymbols = spinEdit->buttonSymbols();
    option.stepEnabled = QAbstractSpinBox::StepUpEnabled | QAbstractSpinBox::StepDownEnabled;
    const QRect up = spinEdit->style()->subControlRect(QStyle::CC_SpinBox, &option, QStyle::SC_SpinBoxUp, spinEdit);
    QTest::mouseClick(spinEdit, Qt::LeftButton, {}, up.center());
}

QMap<QString, QString> WindowFixture::resultTexts() const
{
    QMap<QString, QString> texts;
    for (const auto& quantity : windowFields()) {
        if (!isInput(quantity.quantity))
            texts.insert(QString::fromUtf8(quantity.control.data(), qsizetype(quantity.control.size())),
                         field(quantity.quantity)->text());
    }
    return texts;
}

QMap<QString, QString> WindowFixture::fieldTexts() const
{
    QMap<QString, QString> texts;
    for (const auto& quantity : windowFields()) {
        const QString name = QString::fromUtf8(quantity.control.data(), qsizetype(quantity.control.size()));
        if (QDoubleSpinBox* control = spin(name.toLatin1().constData()))
            texts.insert(name, control->text());
        else
            texts.insert(name, field(quantity.quantity)->text());
    }
    return texts;
}

namespace {

// Inputs from the window, results into a table: a fresh run of the routines.
class ReferenceIo : public kelvane::calc::DesignIo {
public:
    explicit ReferenceIo(const WindowFixture& fixture) : m_fixture(fixture) {}

    double read(Quantity q) override
    {
        if (isInput(q)) {
            const auto control = windowField(q).control;
            const QString name = QString::fromUtf8(control.data(), qsizetype(control.size()));
            if (windowField(q).kind == ControlKind::SpinEdit) {
                // The number the box shows, whatever sum its arrows left in it.
                const auto* spin = const_cast<WindowFixture&>(m_fixture).window().findChild<QDoubleSpinBox*>(name);
                const double scale = std::pow(10.0, spin->decimals());
                return std::round(spin->value() * scale) / scale;
            }
            return m_fixture.field(q)->Value();
        }
        return values[std::size_t(q)].value_or(0);
    }
    void write(Quantity q, double value) override { values[std::size_t(q)] = value; }

    std::array<std::optional<double>, kelvane::calc::quantityCount> values{};

private:
    const WindowFixture& m_fixture;
};

// The window's routines run afresh on the inputs shown, each failure only
// stopping what follows from it.
void runReference(kelvane::calc::TrapDipole& reference)
{
    bool trapFailed = false;
    try {
        reference.CalculateTrap();
    } catch (const kelvane::calc::FloatingPointError&) {
        trapFailed = true;
    }
    bool z0Failed = false;
    try {
        reference.CalculateZ0();
    } catch (const kelvane::calc::FloatingPointError&) {
        z0Failed = true;
    }
    if (trapFailed)
        reference.state().TrapReactance = std::nan("");
    if (z0Failed)
        reference.state().WireZ0 = std::nan("");
    try {
        reference.CalculateDimensions();
    } catch (const kelvane::calc::FloatingPointError&) {
    }
}

} // namespace

std::pair<double, double> expectedLengthsFeet(const WindowFixture& fixture)
{
    ReferenceIo io(fixture);
    kelvane::calc::TrapDipole reference(io);
    runReference(reference);
    // The lengths are worked out before anything else of the dimensions can
    // fail; none are there when they were not written.
    const bool written = io.values[std::size_t(Quantity::S1)] && io.values[std::size_t(Quantity::S2)];
    return written ? std::pair{reference.state().S1Feet, reference.state().S2Feet} : std::pair{std::nan(""), std::nan("")};
}

QMap<QString, std::optional<QString>> expectedResultTexts(const WindowFixture& fixture)
{
    ReferenceIo io(fixture);
    kelvane::calc::TrapDipole reference(io);
    runReference(reference);

    QMap<QString, std::optional<QString>> expected;
    for (const auto& quantity : windowFields()) {
        if (isInput(quantity.quantity))
            continue;
        const QString name = QString::fromUtf8(quantity.control.data(), qsizetype(quantity.control.size()));
        const auto value = io.values[std::size_t(quantity.quantity)];
        TDecimalNumberEdit* target = fixture.field(quantity.quantity);
        if (value && !std::isnan(*value) && target->admits(*value))
            expected.insert(name, target->displayTextOf(*value));
        else
            expected.insert(name, std::nullopt);
    }
    return expected;
}
