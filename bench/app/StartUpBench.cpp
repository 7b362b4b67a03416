// Start-up to the first painted window, as a user meets it: each figure is a
// fresh process, timed from its start until the main window (empty command
// line, a new set) has been painted once. The floor is the same for an
// empty Qt widget of the same size. The figures are the medians of the runs.

#include "bench/support/BenchSupport.h"

#include "editor/MainWindow.h"
#include "platform/AppStyle.h"
#include "platform/QtDialogs.h"

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QProcess>
#include <QScreen>
#include <QTimer>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>

namespace {

using namespace vh;

constexpr const char* kChildFlag = "--first-paint-of=";
constexpr int kRuns = 11;

// Ends the process once `target` has been painted, telling its size.
class FirstPaint : public QObject {
public:
    explicit FirstPaint(QWidget* target) : target_(target) { target->installEventFilter(this); }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == target_ && event->type() == QEvent::Paint && !painted_) {
            painted_ = true;
            // After this paint event has been handled and flushed.
            QTimer::singleShot(0, [this] {
                std::printf("painted %d %d\n", target_->width(), target_->height());
                std::fflush(stdout);
                QCoreApplication::exit(0);
            });
        }
        return false;
    }

private:
    QWidget* target_;
    bool painted_ = false;
};

// The child: what app/main.cpp does up to the first paint, or an empty widget.
int child(const std::string& what, int argc, char** argv)
{
    QApplication app(argc, argv);
    if (what == "window") {
        platform::installAppStyle();
        QApplication::setApplicationName(QStringLiteral("Vornhald Card Set Creator"));
        platform::QtDialogs dialogs;
        platform::installDialogs(&dialogs);
        editor::frmQDV window;
        dialogs.setParent(&window);
        if (const QScreen* screen = QApplication::primaryScreen()) {
            QRect r = window.frameGeometry();
            r.moveCenter(screen->availableGeometry().center());
            window.move(r.topLeft());
        }
        window.Form_Load(QString());
        FirstPaint watch(&window);
        window.show();
        const int rc = app.exec();
        platform::installDialogs(nullptr);
        return rc;
    }
    QWidget empty;
    const auto size = QString::fromStdString(what).split(QLatin1Char('x'));
    empty.resize(size.value(0).toInt(), size.value(1).toInt());
    FirstPaint watch(&empty);
    empty.show();
    return app.exec();
}

std::string self;
QString windowSize;
std::map<std::string, std::vector<double>> seconds;

// Runs one child and returns the seconds from its start to its report.
double timeChild(const QString& what, QString* report)
{
    QProcess p;
    p.setStandardErrorFile(QProcess::nullDevice());   // the platform's notes, the same for every child
    QElapsedTimer t;
    t.start();
    p.start(QString::fromStdString(self), {QString::fromLatin1(kChildFlag) + what});
    if (!p.waitForStarted() || !p.waitForReadyRead(60000))
        return -1;
    const double s = double(t.nsecsElapsed()) / 1e9;
    p.waitForFinished(60000);
    if (report)
        *report = QString::fromLatin1(p.readAllStandardOutput()).trimmed();
    return s;
}

// The window and the empty widget take turns, so that the machine's other
// work weighs on both alike.
void FirstPaintedWindowThenEmptyWidget(benchmark::State& state)
{
    for (auto _ : state) {
        QString report;
        const double window = timeChild(QStringLiteral("window"), &report);
        if (window < 0 || !report.startsWith(QStringLiteral("painted "))) {
            state.SkipWithError("the window was not painted");
            return;
        }
        const QStringList parts = report.split(QLatin1Char(' '));
        windowSize = parts.value(1) + QLatin1Char('x') + parts.value(2);
        const double empty = timeChild(windowSize, nullptr);
        if (empty < 0) {
            state.SkipWithError("the widget was not painted");
            return;
        }
        state.SetIterationTime(window);
        state.counters["empty_ms"] = empty * 1e3;
        state.counters["ratio"] = window / empty;
        seconds["window"].push_back(window);
        seconds["empty"].push_back(empty);
    }
}

BENCHMARK(FirstPaintedWindowThenEmptyWidget)->Iterations(kRuns)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // On a display when there is one, as a user starts the program.
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", std::getenv("DISPLAY") ? "xcb" : "offscreen", 1);
    if (argc > 1 && std::strncmp(argv[1], kChildFlag, std::strlen(kChildFlag)) == 0)
        return child(argv[1] + std::strlen(kChildFlag), argc, argv);
    self = argv[0];
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    const double window = bench::median(seconds["window"]);
    const double empty = bench::median(seconds["empty"]);
    if (empty > 0)
        std::printf("Start-up to the first painted main window: %.1f ms; floor, an empty Qt widget of the same size "
                    "(%s): %.1f ms; ratio %.2f (target <= 2; fresh processes on the %s platform, medians of %zu runs)\n",
                    window * 1e3, qPrintable(windowSize), empty * 1e3, window / empty, std::getenv("QT_QPA_PLATFORM"),
                    seconds["window"].size());
    return 0;
}
