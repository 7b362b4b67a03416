#include "editor/MainWindow.h"
#include "platform/AppStyle.h"
#include "platform/QtDialogs.h"

#include <QApplication>
#include <QScreen>
#include <QStringList>

#include <csignal>

int main(int argc, char** argv)
{
    // Under a file-size limit a write past it then fails as on a full disk,
    // and the save says so, instead of the signal ending the program with
    // the user's edits.
    std::signal(SIGXFSZ, SIG_IGN);
    QApplication app(argc, argv);
    vh::platform::installAppStyle();
    QApplication::setApplicationName(QStringLiteral("Vornhald Card Set Creator"));
    vh::platform::QtDialogs dialogs;
    vh::platform::installDialogs(&dialogs);

    vh::editor::frmQDV window;
    dialogs.setParent(&window);
    // The whole argument text names one document, blanks and all.
    QStringList args = QApplication::arguments();
    if (!args.isEmpty())
        args.removeFirst();
    if (const QScreen* screen = QApplication::primaryScreen()) {
        QRect r = window.frameGeometry();
        r.moveCenter(screen->availableGeometry().center());
        window.move(r.topLeft());
    }
    // The opener's messages come before the window is first shown.
    window.Form_Load(args.join(QLatin1Char(' ')));
    window.show();
    const int rc = app.exec();
    vh::platform::installDialogs(nullptr);
    return rc;
}
