/*
 * Runs both settings test classes in one process and returns 1 if either of them had failures,
 * otherwise 0.
 */
#include "settings_test_classes.h"

#include <QApplication>
#include <QTest>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    int failures = 0;
    {
        TestSettingsCodec codec;
        failures += QTest::qExec(&codec, argc, argv);
    }
    {
        TestSettingsDialogs dialogs;
        failures += QTest::qExec(&dialogs, argc, argv);
    }
    return failures == 0 ? 0 : 1;
}
