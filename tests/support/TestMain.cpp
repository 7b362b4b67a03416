// Test entry point: no display, and a throw-away HOME so nothing the tests
// do reaches the user's own folders.

#include <QApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv)
{
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QTemporaryDir home(QDir::tempPath() + QStringLiteral("/vh-test-home-XXXXXX"));
    if (home.isValid()) {
        const QByteArray h = home.path().toLocal8Bit();
        setenv("HOME", h.constData(), 1);
        setenv("XDG_CONFIG_HOME", (h + "/.config").constData(), 1);
        setenv("XDG_DATA_HOME", (h + "/.local/share").constData(), 1);
        setenv("XDG_CACHE_HOME", (h + "/.cache").constData(), 1);
        setenv("XDG_RUNTIME_DIR", h.constData(), 1);
    }
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
