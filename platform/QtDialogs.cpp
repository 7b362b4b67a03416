#include "QtDialogs.h"

#include "platform/LineEdits.h"

#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QEventLoop>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontDialog>
#include <QFontInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QListView>
#include <QMessageBox>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStringList>
#include <QStringListModel>
#include <QTimer>
#include <QVBoxLayout>

#include <cstdlib>

namespace vh::platform {
namespace {

QColor fromBgr(quint32 c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }
quint32 toBgr(const QColor& c)
{
    return quint32(c.red()) | (quint32(c.green()) << 8) | (quint32(c.blue()) << 16);
}

// The style of `family` nearest to a weight and slant. Faces name their
// styles each in their own way ("Book", "Regular", "Oblique", "Condensed
// Bold"), and the font lists match a style by its name alone.
QString nearestStyle(const QString& family, bool bold, bool italic)
{
    const int weight = bold ? QFont::Bold : QFont::Normal;
    QString best;
    int bestDistance = 0;
    for (const QString& style : QFontDatabase::styles(family)) {
        // Oblique counts as italic here.
        const bool slanted = QFontDatabase::font(family, style, 12).italic();
        const int distance = (slanted == italic ? 0 : 10000)
                             + std::abs(QFontDatabase::weight(family, style) - weight);
        // Of two alike the plainer, "Bold" before "Condensed Bold".
        const bool plainer = style.size() < best.size() || (style.size() == best.size() && style < best);
        if (best.isEmpty() || distance < bestDistance || (distance == bestDistance && plainer)) {
            best = style;
            bestDistance = distance;
        }
    }
    return best;
}

// The Windows font chooser also picks the colour, so ours does too.
class FontColorDialog : public QDialog {
public:
    FontColorDialog(const FontChoice& initial, const QString& title, QWidget* parent)
        : QDialog(parent), color_(initial.color)
    {
        setWindowTitle(title.isEmpty() ? QStringLiteral("Font") : title);
        auto* layout = new QVBoxLayout(this);
        fonts_ = new QFontDialog(this);
        // Part of this dialog, not a window of its own that never shows.
        fonts_->setWindowFlags(Qt::Widget);
        fonts_->setOptions(QFontDialog::NoButtons | QFontDialog::DontUseNativeDialog);
        // The lists hold installed faces only, so they open on the face the
        // font is drawn in: for a face that is not installed, its stand-in.
        const QString face = initial.face.isEmpty() ? QFontInfo(QFont(initial.name)).family() : initial.face;
        QFont f(face);
        if (initial.size > 0)
            f.setPointSizeF(initial.size);
        f.setBold(initial.bold);
        f.setItalic(initial.italic);
        f.setUnderline(initial.underline);
        f.setStrikeOut(initial.strikeout);
        const QString style = nearestStyle(face, initial.bold, initial.italic);
        if (!style.isEmpty())
            f.setStyleName(style);
        fonts_->setCurrentFont(f);
        // OK alone keeps the set's own face name (the stand-in's is not it).
        initial_ = initial;
        shown_ = fonts_->currentFont();
        face_ = shown_.family();
        bold_ = initial.bold;
        italic_ = initial.italic;
        connect(fonts_, &QFontDialog::currentFontChanged, this, [this](const QFont& now) { keepStyle(now); });
        layout->addWidget(fonts_);
        // Escape in the font lists closes the whole dialog, never the lists alone.
        connect(fonts_, &QDialog::finished, this, [this](int result) { done(result); });
        auto* row = new QHBoxLayout;
        row->addWidget(new QLabel(QStringLiteral("Colour:"), this));
        colorButton_ = new QPushButton(this);
        colorButton_->setFixedWidth(80);
        paintButton();
        connect(colorButton_, &QPushButton::clicked, this, [this] {
            QColor c = QColorDialog::getColor(fromBgr(color_), this);
            if (c.isValid()) {
                color_ = toBgr(c);
                paintButton();
            }
        });
        row->addWidget(colorButton_);
        row->addStretch();
        layout->addLayout(row);
        auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
        connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
        connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
        layout->addWidget(buttons);
    }

    FontChoice choice() const
    {
        const QFont f = fonts_->currentFont();
        FontChoice c;
        // What the lists could not show of the set's font (a face that is
        // not installed, a stand-in without a bold style, a size between
        // the whole points listed) stays as it was unless the user changed
        // that part.
        const bool sameFace = f.family() == shown_.family();
        c.name = sameFace ? initial_.name : f.family();
        c.size = initial_.size > 0 && f.pointSizeF() == shown_.pointSizeF() ? initial_.size : f.pointSizeF();
        c.bold = sameFace && f.bold() == shown_.bold() ? initial_.bold : f.bold();
        c.italic = sameFace && f.italic() == shown_.italic() ? initial_.italic : f.italic();
        c.underline = f.underline();
        c.strikeout = f.strikeOut();
        c.color = color_;
        return c;
    }

private:
    void paintButton()
    {
        colorButton_->setStyleSheet(QStringLiteral("background-color: %1").arg(fromBgr(color_).name()));
    }
    // Another face keeps the weight and slant chosen so far: the lists
    // would take the new face's style of the same name, or its first.
    void keepStyle(const QFont& now)
    {
        if (keepingStyle_)
            return;
        if (now.family() == face_) {
            bold_ = now.bold();
            italic_ = now.italic();
            return;
        }
        face_ = now.family();
        const QString style = nearestStyle(face_, bold_, italic_);
        const QStringList styles = QFontDatabase::styles(face_);
        for (QListView* list : fonts_->findChildren<QListView*>()) {
            auto* model = qobject_cast<QStringListModel*>(list->model());
            if (style.isEmpty() || !model || model->stringList() != styles)
                continue;
            keepingStyle_ = true;
            list->setCurrentIndex(model->index(int(styles.indexOf(style))));
            keepingStyle_ = false;
            break;
        }
    }
    QFontDialog* fonts_;
    FontChoice initial_;
    QFont shown_;
    QString face_;        // the face the lists show
    bool bold_ = false;   // the weight and slant last chosen
    bool italic_ = false;
    bool keepingStyle_ = false;
    QPushButton* colorButton_;
    quint32 color_;
};

// While a window of ours waits for the user, the pointer is the ordinary
// one, also when a long run has put up the hourglass; the run gets it back.
class OrdinaryPointer {
public:
    OrdinaryPointer() : busy_(QApplication::overrideCursor() != nullptr)
    {
        if (busy_)
            QApplication::setOverrideCursor(Qt::ArrowCursor);
    }
    ~OrdinaryPointer()
    {
        if (busy_)
            QApplication::restoreOverrideCursor();
    }
    OrdinaryPointer(const OrdinaryPointer&) = delete;
    OrdinaryPointer& operator=(const OrdinaryPointer&) = delete;

private:
    bool busy_;
};

// The box of a wait: its text, a bar that keeps moving and Cancel. The
// pointer says the program is busy but still answers.
class WaitBox final : public Waiting {
public:
    WaitBox(const WaitRequest& r, QWidget* parent) : box_(new QDialog(parent))
    {
        box_->setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint
                             | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
        box_->setWindowTitle(QtDialogs::windowTitleFor(r.caption));
        box_->setWindowModality(parent ? Qt::WindowModal : Qt::ApplicationModal);
        auto* layout = new QVBoxLayout(box_);
        layout->addWidget(new QLabel(r.text, box_));
        auto* bar = new QProgressBar(box_);
        bar->setRange(0, 0);
        bar->setTextVisible(false);
        bar->setMinimumWidth(240);
        layout->addWidget(bar);
        auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, box_);
        QObject::connect(buttons, &QDialogButtonBox::rejected, box_, &QDialog::reject);
        layout->addWidget(buttons);
        // Cancel, Escape and the close box all end up here.
        QObject::connect(box_, &QDialog::rejected, box_, [this] { cancelled_ = true; });
        box_->setFixedSize(box_->sizeHint());
        QApplication::setOverrideCursor(Qt::BusyCursor);
        box_->show();
    }
    ~WaitBox() override
    {
        QApplication::restoreOverrideCursor();
        delete box_;
    }
    WaitBox(const WaitBox&) = delete;
    WaitBox& operator=(const WaitBox&) = delete;

    Answer until(const std::function<bool()>& finished) override
    {
        if (cancelled_ || !box_)
            return Answer::Cancel;
        if (finished())
            return Answer::Ok;
        QEventLoop loop;
        QTimer ask;
        ask.setInterval(25);
        QObject::connect(&ask, &QTimer::timeout, &loop, [&] {
            if (finished())
                loop.quit();
        });
        QObject::connect(box_, &QDialog::rejected, &loop, &QEventLoop::quit);
        QObject::connect(box_, &QObject::destroyed, &loop, &QEventLoop::quit);
        ask.start();
        loop.exec();
        return cancelled_ || !box_ ? Answer::Cancel : Answer::Ok;
    }

private:
    QPointer<QDialog> box_;
    bool cancelled_ = false;
};

// A text taller than most of the screen (the statistics of a set with many
// card types) scrolls inside the box, so the box and its buttons stay on
// the screen.
void scrollTallText(QMessageBox& box)
{
    auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    const QScreen* screen = box.screen();
    if (!label || !grid || !screen)
        return;
    const int room = screen->availableGeometry().height() * 2 / 3;
    if (label->sizeHint().height() <= room)
        return;
    const int index = grid->indexOf(label);
    if (index < 0)
        return;
    int row = 0, column = 0, rows = 0, columns = 0;
    grid->getItemPosition(index, &row, &column, &rows, &columns);
    grid->removeWidget(label);
    auto* scroll = new QScrollArea(&box);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setMinimumWidth(label->sizeHint().width() + scroll->verticalScrollBar()->sizeHint().width() + 8);
    scroll->setFixedHeight(room);
    scroll->setWidget(label);
    grid->addWidget(scroll, row, column, rows, columns);
}

} // namespace

QString QtDialogs::toQtFilter(const QString& pipeFilter)
{
    const QStringList parts = pipeFilter.split(QLatin1Char('|'));
    QStringList out;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QStringList patterns;
        for (const QString& p : parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            const QString t = p.trimmed();
            patterns << (t == QLatin1String("*.*") ? QStringLiteral("*") : t);
        }
        // The description often names its patterns already ("Picture (*.bmp)");
        // those Windows patterns are replaced, never shown twice.
        QString name = parts[i];
        name.remove(QRegularExpression(QStringLiteral("\\s*\\([^()]*\\)\\s*$")));
        out << name + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) + QLatin1Char(')');
    }
    return out.join(QStringLiteral(";;"));
}

QString QtDialogs::windowTitleFor(const QString& caption)
{
    // The window system puts the program's name on a window without a
    // title; a blank keeps an empty caption empty.
    return caption.isEmpty() ? QStringLiteral(" ") : caption;
}

void QtDialogs::prepareMessageBox(QMessageBox& box, const MessageRequest& r)
{
    box.setText(r.text);
    box.setWindowTitle(windowTitleFor(r.caption));
    switch (r.icon) {
    case Icon::None: box.setIcon(QMessageBox::NoIcon); break;
    case Icon::Critical: box.setIcon(QMessageBox::Critical); break;
    case Icon::Question: box.setIcon(QMessageBox::Question); break;
    case Icon::Exclamation: box.setIcon(QMessageBox::Warning); break;
    case Icon::Information: box.setIcon(QMessageBox::Information); break;
    }
    QList<QMessageBox::StandardButton> order;
    switch (r.buttons) {
    case Buttons::Ok: order = {QMessageBox::Ok}; break;
    case Buttons::OkCancel: order = {QMessageBox::Ok, QMessageBox::Cancel}; break;
    case Buttons::YesNo: order = {QMessageBox::Yes, QMessageBox::No}; break;
    case Buttons::YesNoCancel: order = {QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel}; break;
    case Buttons::AbortRetryIgnore: order = {QMessageBox::Abort, QMessageBox::Retry, QMessageBox::Ignore}; break;
    case Buttons::RetryCancel: order = {QMessageBox::Retry, QMessageBox::Cancel}; break;
    }
    QMessageBox::StandardButtons all;
    for (auto b : order)
        all |= b;
    box.setStandardButtons(all);
    const int d = qBound(1, r.defaultButton, int(order.size()));
    box.setDefaultButton(order[d - 1]);
    scrollTallText(box);
}

Answer QtDialogs::message(const MessageRequest& r)
{
    QMessageBox box(parent_);
    prepareMessageBox(box, r);
    const OrdinaryPointer pointer;
    switch (box.exec()) {
    case QMessageBox::Ok: return Answer::Ok;
    case QMessageBox::Yes: return Answer::Yes;
    case QMessageBox::No: return Answer::No;
    case QMessageBox::Abort: return Answer::Abort;
    case QMessageBox::Retry: return Answer::Retry;
    case QMessageBox::Ignore: return Answer::Ignore;
    default: return r.buttons == Buttons::Ok ? Answer::Ok : Answer::Cancel;
    }
}

QString QtDialogs::startFolder(const FileRequest& r, const QString& lastDir)
{
    // A preset with a whole path decides the folder; a bare name opens in
    // the folder asked for, else where the last dialog was.
    if (!r.fileName.isEmpty()) {
        const QFileInfo fi(r.fileName);
        if (fi.isAbsolute())
            return fi.absolutePath();
    }
    return r.initialDir.isEmpty() ? lastDir : r.initialDir;
}

std::optional<FileResult> QtDialogs::chooseFile(const FileRequest& r)
{
    QFileDialog dlg(parent_, r.title);
    dlg.setOption(QFileDialog::DontUseNativeDialog, false);
    dlg.setAcceptMode(r.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dlg.setFileMode(r.save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    if (!r.filter.isEmpty()) {
        const QString qf = toQtFilter(r.filter);
        const QStringList filters = qf.split(QStringLiteral(";;"));
        dlg.setNameFilters(filters);
        const int i = qBound(1, r.filterIndex, int(filters.size()));
        dlg.selectNameFilter(filters[i - 1]);
    }
    if (!r.defaultExt.isEmpty())
        dlg.setDefaultSuffix(r.defaultExt);
    if (!r.overwritePrompt)
        dlg.setOption(QFileDialog::DontConfirmOverwrite, true);
    const QString dir = startFolder(r, lastDir_);
    if (!dir.isEmpty())
        dlg.setDirectory(dir);
    if (!r.fileName.isEmpty())
        dlg.selectFile(QFileInfo(r.fileName).fileName());
    const OrdinaryPointer pointer;
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty())
        return std::nullopt;
    FileResult result;
    result.path = dlg.selectedFiles().first();
    lastDir_ = QFileInfo(result.path).absolutePath();
    const int idx = int(dlg.nameFilters().indexOf(dlg.selectedNameFilter()));
    result.filterIndex = idx < 0 ? 1 : idx + 1;
    return result;
}

std::optional<quint32> QtDialogs::chooseColor(quint32 initial, const QString& title)
{
    const OrdinaryPointer pointer;
    const QColor c = QColorDialog::getColor(fromBgr(initial), parent_, title);
    if (!c.isValid())
        return std::nullopt;
    return toBgr(c);
}

int QtDialogs::showModal(QDialog& form)
{
    const OrdinaryPointer pointer;
    return form.exec();
}

std::unique_ptr<Waiting> QtDialogs::showWaiting(const WaitRequest& request)
{
    return std::make_unique<WaitBox>(request, parent_);
}

std::unique_ptr<QDialog> QtDialogs::makeFontDialog(const FontChoice& initial, const QString& title, QWidget* parent)
{
    return std::make_unique<FontColorDialog>(initial, title, parent);
}

FontChoice QtDialogs::fontDialogChoice(const QDialog& dialog)
{
    return static_cast<const FontColorDialog&>(dialog).choice();
}

std::optional<FontChoice> QtDialogs::chooseFont(const FontChoice& initial, const QString& title)
{
    FontColorDialog dlg(initial, title, parent_);
    const OrdinaryPointer pointer;
    if (dlg.exec() != QDialog::Accepted)
        return std::nullopt;
    return dlg.choice();
}

std::optional<QString> QtDialogs::chooseFolder(const QString& prompt)
{
    const OrdinaryPointer pointer;
    const QString dir = QFileDialog::getExistingDirectory(parent_, prompt, lastDir_);
    if (dir.isEmpty())
        return std::nullopt;
    lastDir_ = dir;
    return dir.endsWith(QLatin1Char('/')) ? dir : dir + QLatin1Char('/');
}

std::optional<QString> QtDialogs::inputText(const QString& prompt, const QString& title,
                                            const QString& defaultText)
{
    const OrdinaryPointer pointer;
    // Built here rather than by QInputDialog::getText, so that its box keeps
    // a long proposed text (a name from the document) whole.
    QPointer<QInputDialog> dialog = new QInputDialog(parent_);
    dialog->setWindowTitle(title);
    dialog->setLabelText(prompt);
    dialog->setInputMode(QInputDialog::TextInput);
    if (auto* box = dialog->findChild<QLineEdit*>()) {
        keepWholeText(box);
        keepOnOneLine(box);
    }
    dialog->setTextValue(defaultText);
    const bool ok = dialog->exec() == QDialog::Accepted;
    if (!dialog)
        return std::nullopt;   // its owner went away meanwhile
    const QString text = dialog->textValue();
    delete dialog;
    if (!ok)
        return std::nullopt;
    return text;
}

} // namespace vh::platform
