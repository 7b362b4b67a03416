#include "platform/QtDialogs.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vornhald Card Set Creator"));
    vh::platform::QtDialogs dialogs;
    vh::platform::installDialogs(&dialogs);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("New set - Vornhald Card Set Creator"));
    window.show();
    return app.exec();
}
