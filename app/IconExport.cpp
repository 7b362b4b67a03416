// Build-time helper: writes the program icon as PNG files of the sizes the
// desktop's icon theme uses, one folder per size, for the install step.

#include "resources/BuiltinArt.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
        return 2;
    }
    QGuiApplication app(argc, argv);
    const QString out = QString::fromLocal8Bit(argv[1]);
    const QImage icon = vh::art::programIcon();
    if (icon.isNull()) {
        std::fprintf(stderr, "no program icon\n");
        return 1;
    }
    for (const int size : {16, 32, 48, 64, 128, 256}) {
        const QString dir = QStringLiteral("%1/%2x%2").arg(out).arg(size);
        if (!QDir().mkpath(dir))
            return 1;
        const QImage scaled = icon.scaled(size, size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        if (!scaled.save(dir + QStringLiteral("/vornhald-cards.png"), "PNG"))
            return 1;
    }
    return 0;
}
