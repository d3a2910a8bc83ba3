#pragma once

#include <QStandardPaths>
#include <QTest>

// The simulations need the real engine. On a developer's machine without it the
// test is skipped with the reason; under CI a missing engine is a failure.
#define KELVANE_REQUIRE_NEC2C()                                                                        \
    do {                                                                                               \
        if (QStandardPaths::findExecutable(QStringLiteral("nec2c")).isEmpty()) {                      \
            if (qEnvironmentVariable("CI") == QLatin1String("true"))                                  \
                QFAIL("nec2c is not installed (Debian package nec2c), and CI must run the simulations."); \
            QSKIP("nec2c is not installed: install the Debian package nec2c to run the simulations.");  \
        }                                                                                              \
    } while (false)
