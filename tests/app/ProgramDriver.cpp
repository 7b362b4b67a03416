// The user of the program in its own tests, loaded into the real program as
// an input plugin: once the main window is up it clicks "Save card set",
// takes the file the save dialog proposes, says Yes to replacing it, and
// reads every message box aloud on standard output ("box: <caption>:
// <text>", line breaks as "\n"), answering it with its default button.
// After the box that tells how the save went it ends the program
// ("done"); "timeout" when none came.

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QGenericPlugin>
#include <QMainWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <cstdio>

namespace {

class Driver : public QObject {
public:
    Driver()
    {
        clock_.start();
        timer_.setInterval(50);
        connect(&timer_, &QTimer::timeout, this, [this] { step(); });
        timer_.start();
    }

private:
    static void say(const QString& line)
    {
        std::fputs(line.toUtf8().constData(), stdout);
        std::fputc('\n', stdout);
        std::fflush(stdout);
    }

    // Every action runs from the event loop, not from within this timer,
    // which never runs twice at once: a dialog it opens would stop it.
    template <class Object, class Slot> static void later(Object* o, Slot slot)
    {
        QMetaObject::invokeMethod(o, slot, Qt::QueuedConnection);
    }

    void step()
    {
        if (clock_.hasExpired(60000)) {
            say(QStringLiteral("timeout"));
            timer_.stop();
            QCoreApplication::exit(3);
            return;
        }
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            if (box->property("vhAnswered").toBool())
                return;   // its answer is on its way
            box->setProperty("vhAnswered", true);
            QString text = box->text();
            text.replace(QStringLiteral("\r"), QString()).replace(QStringLiteral("\n"), QStringLiteral("\\n"));
            say(QStringLiteral("box: ") + box->windowTitle() + QStringLiteral(": ") + text);
            if (text.contains(QStringLiteral("saved")))
                finished_ = true;
            QAbstractButton* button = box->button(QMessageBox::Yes);
            if (!button)
                button = box->defaultButton();
            if (!button && !box->buttons().isEmpty())
                button = box->buttons().first();
            if (button)
                later(button, &QAbstractButton::click);
            return;
        }
        if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
            if (dialog->property("vhAnswered").toBool())
                return;
            dialog->setProperty("vhAnswered", true);
            say(QStringLiteral("file dialog: ") + dialog->windowTitle());
            QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
            return;
        }
        if (modal)
            return;
        if (finished_) {
            say(QStringLiteral("done"));
            timer_.stop();
            QCoreApplication::exit(0);
            return;
        }
        if (clicked_)
            return;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (!w->isVisible())
                continue;
            if (auto* save = w->findChild<QAction*>(QStringLiteral("save"))) {
                clicked_ = true;
                say(QStringLiteral("click: save"));
                later(save, &QAction::trigger);
                return;
            }
        }
    }

    QTimer timer_;
    QElapsedTimer clock_;
    bool clicked_ = false;
    bool finished_ = false;
};

} // namespace

class ProgramDriverPlugin : public QGenericPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "ProgramDriver.json")
public:
    QObject* create(const QString&, const QString&) override { return new Driver; }
};

#include "ProgramDriver.moc"
