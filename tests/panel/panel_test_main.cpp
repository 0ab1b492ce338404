// Test entry point: a GUI application for fonts and painting, with the
// window's font names mapped to the installed faces as the window does it.
#include <QFont>
#include <QGuiApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    // Test discovery runs the binary outside CTest's environment too.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication app(argc, argv);
    QFont::insertSubstitution(QStringLiteral("ＭＳ 明朝"), QStringLiteral("IPAMincho"));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
