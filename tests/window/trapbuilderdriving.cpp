#include "trapbuilderdriving.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

using kelvane::trapbuilder::TrapBuilderWindow;

TrapBuilderWindow* openBuilder(WindowFixture& fixture)
{
    QTest::mouseClick(fixture.window().findChild<QPushButton*>("btnTrapBuilder"), Qt::LeftButton);
    return fixture.window().trapBuilderWindow();
}

void activate(TrapBuilderWindow* builder)
{
    QApplication::setActiveWindow(builder);
    if (!QTest::qWaitForWindowActive(builder))
        qWarning("the builder did not become active");
}

QString shown(const TrapBuilderWindow& builder, const char* name)
{
    return builder.findChild<QLabel*>(QString::fromLatin1(name))->text();
}
