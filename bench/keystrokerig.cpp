#include "bench/keystrokerig.h"

#include "app/window/u_frmMain.h"
#include "app/design/windowfields.h"
#include "bench/floorwindow.h"
#include "calc/quantity.h"
#include "controls/decimalnumberedit.h"

#include <QApplication>
#include <QDoubleSpinBox>
#include <QTest>

using kelvane::window::TfrmMain;

namespace bench {

namespace {

std::unique_ptr<KeystrokeRig> rig;

QString nameOf(std::string_view name)
{
    return QString::fromUtf8(name.data(), qsizetype(name.size()));
}

} // namespace

KeystrokeRig::KeystrokeRig()
    : m_window(std::make_unique<TfrmMain>())
{
    m_floor = std::make_unique<FloorWindow>(m_window->size());
    m_floor->show();
    if (!QTest::qWaitForWindowExposed(m_floor.get()))
        qWarning("the floor window was not exposed");
    m_window->show();
    QApplication::setActiveWindow(m_window.get());
    if (!QTest::qWaitForWindowActive(m_window.get()))
        qWarning("the calculator window did not become active");
}

KeystrokeRig::~KeystrokeRig() = default;

TDecimalNumberEdit* KeystrokeRig::field(const char* name) const
{
    return m_window->findChild<TDecimalNumberEdit*>(QString::fromLatin1(name));
}

QDoubleSpinBox* KeystrokeRig::spin(const char* name) const
{
    return m_window->findChild<QDoubleSpinBox*>(QString::fromLatin1(name));
}

QMap<QString, QString> KeystrokeRig::resultTexts() const
{
    QMap<QString, QString> texts;
    for (const auto& quantity : kelvane::design::windowFields()) {
        if (kelvane::calc::isInput(quantity.quantity))
            continue;
        const QString name = nameOf(quantity.control);
        texts.insert(name, m_window->findChild<TDecimalNumberEdit*>(name)->text());
    }
    return texts;
}

KeystrokeRig& keystrokeRig()
{
    if (!rig)
        rig = std::make_unique<KeystrokeRig>();
    return *rig;
}

void releaseKeystrokeRig()
{
    rig.reset();
}

} // namespace bench
