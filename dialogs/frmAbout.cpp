/*
 * Builds the about box at fixed pixel positions and fills its version line from
 * platform::programVersion while it is being constructed. An event filter turns the host label
 * into a link. The link goes through one opener shared by the whole process and stored in a
 * function-local static; when no opener is installed, QDesktopServices opens the page. Escape is
 * swallowed, and Close hides the box.
 */
#include "frmAbout.h"

#include "platform/Version.h"
#include "resources/BuiltinArt.h"

#include <QDesktopServices>
#include <QKeyEvent>
#include <QMouseEvent>

namespace vh::dialogs {

namespace {
// A function-local static is created on first use, and every about box and test shares it.
frmAbout::UrlOpener& opener()
{
    static frmAbout::UrlOpener current;
    return current;
}
} // namespace

frmAbout::UrlOpener frmAbout::installUrlOpener(UrlOpener o)
{
    // The old opener is moved out before the new one is moved in, so the caller gets it back and
    // can reinstall it later.
    UrlOpener previous = std::move(opener());
    opener() = std::move(o);
    return previous;
}

QUrl frmAbout::webPage() { return QUrl(QStringLiteral("https://vornhald-cards.example.org/")); }

QString frmAbout::VersionLine(int major, int minor, int revision)
{
    return QStringLiteral("Version: %1.%2 (Build %3)").arg(major).arg(minor).arg(revision);
}

frmAbout::frmAbout(QWidget* parent) : QDialog(parent)
{
    setDialogFrame(*this, QString(), 377, 283, Border::NoTitleBar);
    // Without a title bar the box needs an edge of its own.
    auto* edge = place(new QFrame(this), 0, 0, 377, 283);
    edge->setFrameStyle(QFrame::Panel | QFrame::Raised);

    Picture1 = place(new PicturePanel(this), 8, 8, 125, 266);
    Picture1->setPicture(art::aboutPicture());
    Label15 = label(this, QStringLiteral("Vornhald card tools"), 144, 8, 113, 17);
    // The label shows only the host, and its tool tip shows the whole address.
    lblURL = label(this, webPage().host(), 144, 32, 220, 13);
    QFont link(QStringLiteral("MS Sans Serif"));
    link.setPointSizeF(8.25);
    link.setUnderline(true);
    lblURL->setFont(link);
    QPalette blue = lblURL->palette();
    blue.setColor(QPalette::WindowText, QColor(0, 0, 255));
    lblURL->setPalette(blue);
    lblURL->setCursor(Qt::PointingHandCursor);
    lblURL->setToolTip(webPage().toString());
    // The dialog filters the label's events so that a release on it can open the page.
    lblURL->installEventFilter(this);
    lblVersion = label(this, QString(), 144, 56, 185, 17);
    Line1 = place(new QFrame(this), 144, 87, 225, 2);
    Line1->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    Label1 = label(this,
                   QStringLiteral("Suggestions, critisism and appreciation are welcome. Make your voice heard."),
                   144, 104, 225, 33);
    Label1->setWordWrap(true);
    Label2 = label(this, QStringLiteral("cards@vornhald.example.org"), 144, 144, 153, 17);
    cmdClose = place(new QPushButton(QStringLiteral("Close"), this), 280, 248, 89, 25);
    cmdClose->setAutoDefault(false);
    connect(cmdClose, &QPushButton::clicked, this, &frmAbout::cmdClose_Click);

    Form_Load();
}

bool frmAbout::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == lblURL && event->type() == QEvent::MouseButtonRelease) {
        const auto* me = static_cast<QMouseEvent*>(event);
        // Only a left-button release inside the label counts, so a press that is dragged off the
        // label and released elsewhere opens nothing.
        if (me->button() == Qt::LeftButton && lblURL->rect().contains(me->position().toPoint()))
            lblURL_Click();
    }
    // The event is still passed on, so the label and the base class see every event, including the
    // clicks handled here.
    return QDialog::eventFilter(watched, event);
}

void frmAbout::keyPressEvent(QKeyEvent* e)
{
    // Only Close ends the box.
    if (e->key() == Qt::Key_Escape) {
        // The event is accepted without calling QDialog::keyPressEvent, which would otherwise
        // reject the box on Escape.
        e->accept();
        return;
    }
    QDialog::keyPressEvent(e);
}

void frmAbout::Form_Load()
{
    const platform::Version v = platform::programVersion();
    lblVersion->setText(VersionLine(v.Major, v.Minor, v.Revision));
}

void frmAbout::lblURL_Click()
{
    // A page that cannot be opened is not reported; the box stays open.
    if (opener())
        opener()(webPage());
    else
        QDesktopServices::openUrl(webPage());
}

// Close only hides the box; it sets no result code.
void frmAbout::cmdClose_Click() { hide(); }

} // namespace vh::dialogs
