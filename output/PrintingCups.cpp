// The system's printer, reached through the print service's own library, so
// that a printer that does not take the job is known and told.

#include "output/Printing.h"

#include <QLocale>
#include <QMarginsF>
#include <QPageSize>
#include <QStringList>

#include <cups/cups.h>

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

namespace vh::output {

namespace {

// How long the window may wait on the print service. A working local
// scheduler connects at once and answers in well under a second, a second
// or two when the first request starts it; taking a job spools the
// document, so those steps get more room.
constexpr int kConnectSeconds = 5;
constexpr int kListSeconds = 5;
constexpr int kJobSeconds = 10;

bool failed(ipp_status_t status)
{
    return status > IPP_STATUS_OK_CONFLICTING;
}

// The scheduler the library talks to: a local socket or host and port.
QString serverName()
{
    const QString server = QString::fromUtf8(cupsServer());
    return server.startsWith(QLatin1Char('/')) ? server : server + QLatin1Char(':') + QString::number(ippPort());
}

QString nameOf(const cups_dest_t& d)
{
    QString name = QString::fromUtf8(d.name);
    if (d.instance)
        name += QLatin1Char('/') + QString::fromUtf8(d.instance);
    return name;
}

QString noAnswer(int seconds)
{
    return QStringLiteral("no answer within %1 seconds").arg(seconds);
}

QString causeOf(int error, int seconds)
{
    switch (error) {
    case 0: return QString();
    case ECONNREFUSED: return QStringLiteral("connection refused");
    case ENOENT: return QStringLiteral("not found");
    case ETIMEDOUT: return noAnswer(seconds);
    default: return QString::fromLocal8Bit(std::strerror(error));
    }
}

QString unreachable(const QString& cause)
{
    QString text = QStringLiteral("The print service (%1) is not running or cannot be reached").arg(serverName());
    if (!cause.isEmpty())
        text += QStringLiteral(" (") + cause + QLatin1Char(')');
    return text + QLatin1Char('.');
}

// Why nothing answers at `host`: the library reports every quick failure
// to connect alike, so one plain attempt finds the real error (0 when it
// connects now).
int connectError(const char* host, int port)
{
    http_addrlist_t* list = httpAddrGetList(host, AF_UNSPEC, QByteArray::number(port).constData());
    int error = list ? 0 : ENOENT;
    for (http_addrlist_t* a = list; a; a = a->next) {
        const int s = ::socket(httpAddrFamily(&a->addr), SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        if (s < 0)
            continue;
        int e = ::connect(s, &a->addr.addr, socklen_t(httpAddrLength(&a->addr))) == 0 ? 0 : errno;
        if (e == EINPROGRESS) {
            pollfd p{s, POLLOUT, 0};
            socklen_t len = sizeof e;
            if (::poll(&p, 1, 1000) != 1 || ::getsockopt(s, SOL_SOCKET, SO_ERROR, &e, &len) != 0)
                e = ETIMEDOUT;
        }
        ::close(s);
        error = e;
        if (e == 0)
            break;
    }
    httpAddrFreeList(list);
    return error;
}

// One connection to the print service for one printout. Every request on
// it waits a bounded time; once the service has failed to answer, later
// waits on it end at once, so a stuck service holds the window only once.
class Connection {
public:
    ~Connection() { close(); }

    bool open(QString& why)
    {
        close();
        timedOut = false;
        const QByteArray host = cupsServer();
        http = httpConnect2(host.constData(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1, 0, nullptr);
        if (!http) {
            why = unreachable(QStringLiteral("the name is not known"));
            return false;
        }
        setWait(kListSeconds);
        if (httpReconnect2(http, kConnectSeconds * 1000, nullptr) != 0) {
            const int error = httpError(http) == ETIMEDOUT ? ETIMEDOUT : connectError(host.constData(), ippPort());
            why = unreachable(causeOf(error, kConnectSeconds));
            close();
            return false;
        }
        return true;
    }

    void close()
    {
        if (http)
            httpClose(http);
        http = nullptr;
    }

    void setWait(int seconds)
    {
        wait = seconds;
        if (http && !timedOut)
            httpSetTimeout(http, seconds, giveUp, this);
    }

    // The last request got no answer from the service at all.
    bool lost() const { return timedOut || (http && httpGetStatus(http) == HTTP_STATUS_ERROR); }

    // What went wrong with the connection; empty when the cause is unknown.
    QString cause() const { return timedOut ? noAnswer(wait) : causeOf(http ? httpError(http) : 0, wait); }

    // The service's own word on the last request it answered.
    static QString word()
    {
        const char* text = cupsLastErrorString();
        return text && *text ? QString::fromUtf8(text) : QStringLiteral("The print service gave no reason.");
    }

    http_t* http = nullptr;

private:
    static int giveUp(http_t* http, void* self)
    {
        auto* c = static_cast<Connection*>(self);
        c->timedOut = true;
        httpSetTimeout(http, 0.001, giveUp, self);
        return 0;
    }

    bool timedOut = false;
    int wait = kListSeconds;
};

// The printer's answer for the attributes `names`; null when it gives none.
ipp_t* askPrinter(http_t* http, const cups_dest_t& d, std::initializer_list<const char*> names)
{
    char uri[HTTP_MAX_URI];
    if (const char* supported = cupsGetOption("printer-uri-supported", d.num_options, d.options))
        snprintf(uri, sizeof uri, "%s", supported);
    else
        httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", ippPort(),
                         "/printers/%s", d.name);
    ipp_t* request = ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
    ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", int(names.size()), nullptr,
                  names.begin());
    return cupsDoRequest(http, request, "/");
}

int integer(ipp_t* in, const char* name)
{
    return in ? ippGetInteger(ippFindAttribute(in, name, IPP_TAG_INTEGER), 0) : 0;
}

// What the printer itself says about its state: the reason given when it
// was stopped or set to refuse jobs, if any.
QString stateMessage(http_t* http, const cups_dest_t& d)
{
    QString text;
    if (ipp_t* response = askPrinter(http, d, {"printer-state-message"})) {
        if (ipp_attribute_t* a = ippFindAttribute(response, "printer-state-message", IPP_TAG_TEXT))
            text = QString::fromUtf8(ippGetString(a, 0, nullptr)).trimmed();
        ippDelete(response);
    }
    return text;
}

// `text`, and the printer's own word when it adds one.
QString withPrinterWord(http_t* http, const cups_dest_t& d, const QString& text)
{
    const QString said = stateMessage(http, d);
    return said.isEmpty() || text.contains(said) ? text : text + QStringLiteral(" The printer says: ") + said;
}

// The sheet the printer takes by default (a size the user set for it
// first), with its printable margins. Sizes are in hundredths of a
// millimetre.
QPageLayout sheetOf(http_t* http, const cups_dest_t& d)
{
    int width = 0;
    int length = 0;
    QMarginsF margins;
    if (ipp_t* response = askPrinter(http, d, {"media-col-default"})) {
        ipp_t* col = ippGetCollection(ippFindAttribute(response, "media-col-default", IPP_TAG_BEGIN_COLLECTION), 0);
        if (col) {
            ipp_t* size = ippGetCollection(ippFindAttribute(col, "media-size", IPP_TAG_BEGIN_COLLECTION), 0);
            width = integer(size, "x-dimension");
            length = integer(size, "y-dimension");
            margins = QMarginsF(integer(col, "media-left-margin"), integer(col, "media-top-margin"),
                                integer(col, "media-right-margin"), integer(col, "media-bottom-margin"))
                      / 100.0;
        }
        ippDelete(response);
    }
    for (const char* option : {"media", "PageSize"}) {
        if (const char* name = cupsGetOption(option, d.num_options, d.options)) {
            pwg_media_t* m = pwgMediaForPWG(name);
            if (!m)
                m = pwgMediaForLegacy(name);
            if (!m)
                m = pwgMediaForPPD(name);
            if (m) {
                width = m->width;
                length = m->length;
                break;
            }
        }
    }
    if (width > 0 && length > 0 && margins.left() + margins.right() < width / 100.0
        && margins.top() + margins.bottom() < length / 100.0) {
        const QPageSize page(QSizeF(width / 100.0, length / 100.0), QPageSize::Millimeter);
        return QPageLayout(page, QPageLayout::Portrait, margins, QPageLayout::Millimeter);
    }
    const bool letter = QLocale::system().measurementSystem() == QLocale::ImperialUSSystem
                        && QLocale::system().language() != QLocale::C;
    return QPageLayout(QPageSize(letter ? QPageSize::Letter : QPageSize::A4), QPageLayout::Portrait, QMarginsF());
}

class CupsPrinter final : public PrintTarget {
public:
    ~CupsPrinter() override { release(); }

    bool choose(PrintPage& page, QString& why) override
    {
        release();
        // Nobody is asked for a password: the library would ask on the
        // terminal the program was started from, and wait there.
        cupsSetPasswordCB2(refusePassword, this);
        passwordAsked = false;
        if (!service.open(why))
            return false;
        count = cupsGetDests2(service.http, &dests);
        if (count <= 0) {
            const ipp_status_t status = cupsLastError();
            if (passwordAsked || service.lost())
                why = failure(nullptr);
            else if (failed(status) && status != IPP_STATUS_ERROR_NOT_FOUND)
                why = unreachable(Connection::word());
            else
                why = QStringLiteral("No printer is installed.");
            return false;
        }
        dest = cupsGetDest(nullptr, nullptr, count, dests);
        if (!dest && count == 1)
            dest = &dests[0];
        if (!dest) {
            QStringList names;
            for (int k = 0; k < count; ++k)
                names << nameOf(dests[k]);
            why = QStringLiteral("No printer is chosen as the default printer (installed: %1). Choose the default "
                                 "printer in the system's printer settings, or with the command "
                                 "\"lpoptions -d\" followed by the printer's name.")
                      .arg(names.join(QStringLiteral(", ")));
            return false;
        }
        const char* state = cupsGetOption("printer-state", dest->num_options, dest->options);
        if (state && std::atoi(state) == IPP_PSTATE_STOPPED) {
            why = withPrinterWord(service.http, *dest,
                                  QStringLiteral("The printer \"%1\" is stopped.").arg(nameOf(*dest)));
            return false;
        }
        info = cupsCopyDestInfo(service.http, dest);
        if (!info) {
            why = passwordAsked || service.lost()
                      ? failure(dest)
                      : QStringLiteral("The printer \"%1\" cannot be reached: ").arg(nameOf(*dest))
                            + Connection::word();
            return false;
        }
        page.layout = sheetOf(service.http, *dest);
        return true;
    }

    bool submit(const QString& title, const QByteArray& pdf, QString& why) override
    {
        if (!dest || !info || !service.http) {
            why = QStringLiteral("No printer is chosen.");
            return false;
        }
        service.setWait(kJobSeconds);
        const QByteArray name = title.toUtf8();
        http_t* http = service.http;
        int job = 0;
        if (failed(cupsCreateDestJob(http, dest, info, &job, name.constData(), 0, nullptr)) || job <= 0) {
            why = failure(dest);
            release();
            return false;
        }
        const bool sent = cupsStartDestDocument(http, dest, info, job, name.constData(), CUPS_FORMAT_PDF, 0,
                                                nullptr, 1)
                              == HTTP_STATUS_CONTINUE
                          && cupsWriteRequestData(http, pdf.constData(), size_t(pdf.size())) == HTTP_STATUS_CONTINUE
                          && !failed(cupsFinishDestDocument(http, dest, info));
        if (!sent) {
            why = failure(dest);
            if (!service.lost())
                cupsCancelDestJob(http, dest, job);
        }
        release();
        return sent;
    }

private:
    // Why the last request failed: a password asked for, a service that
    // does not answer, or the service's own reason with the printer's.
    QString failure(const cups_dest_t* d) const
    {
        if (passwordAsked) {
            const QString user = QString::fromUtf8(cupsUser());
            return (d ? QStringLiteral("The printer \"%1\"").arg(nameOf(*d))
                      : QStringLiteral("The print service (%1)").arg(serverName()))
                   + QStringLiteral(" asks for a password (user \"%1\"), and this program does not ask for "
                                    "printer passwords.")
                         .arg(user);
        }
        if (service.lost())
            return unreachable(service.cause());
        const QString word = Connection::word();
        return d ? withPrinterWord(service.http, *d, word) : word;
    }

    static const char* refusePassword(const char*, http_t*, const char*, const char*, void* self)
    {
        static_cast<CupsPrinter*>(self)->passwordAsked = true;
        return nullptr;
    }

    void release()
    {
        cupsFreeDestInfo(info);
        info = nullptr;
        cupsFreeDests(count, dests);
        dests = nullptr;
        count = 0;
        dest = nullptr;
        service.close();
    }

    Connection service;
    bool passwordAsked = false;
    cups_dest_t* dests = nullptr;
    int count = 0;
    cups_dest_t* dest = nullptr;
    cups_dinfo_t* info = nullptr;
};

} // namespace

PrintTarget& systemPrinter()
{
    static CupsPrinter printer;
    return printer;
}

} // namespace vh::output
