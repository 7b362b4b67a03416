// The system's printer, reached through the print service's own library, so
// that a printer that does not take the job is known and told. A session
// runs on a thread of its own (see PrintRun.h): the library keeps its
// settings per thread, so the session takes them from the window's thread
// when it is made.

#include "output/Printing.h"

#include <QFile>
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
#include <initializer_list>
#include <system_error>

namespace vh::output {

namespace {

// How long one step may wait for the print service. A working local
// scheduler connects at once and answers in well under a second, a second
// or two when the first request starts it; taking a job spools the
// document, so those steps get more room. The whole printout has a limit
// of its own (kPrintTimeLimit).
constexpr int kConnectSeconds = 5;
constexpr int kListSeconds = 5;
constexpr int kJobSeconds = 10;

bool failed(ipp_status_t status)
{
    return status > IPP_STATUS_OK_CONFLICTING;
}

// What a session needs from the window's thread.
struct Settings {
    QByteArray server;   // a host or a local socket
    int port = 0;
    http_encryption_t encryption = HTTP_ENCRYPTION_IF_REQUESTED;
    QByteArray user;
    // The default printer the user chose by name, if any.
    QString chosenDefault;
    // The sheet when the printer tells none.
    QPageLayout fallbackSheet;
};

// The scheduler the library talks to: a local socket or host and port.
QString serviceName(const Settings& s)
{
    const QString server = QString::fromUtf8(s.server);
    return server.startsWith(QLatin1Char('/')) ? server : server + QLatin1Char(':') + QString::number(s.port);
}

// The first "Default" line of an options file, as "lpoptions -d" writes it.
QString defaultIn(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    while (!file.atEnd()) {
        const QStringList words =
            QString::fromUtf8(file.readLine()).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (words.size() >= 2 && words[0].compare(QLatin1String("Default"), Qt::CaseInsensitive) == 0)
            return words[1].trimmed();
    }
    return {};
}

// The default printer the user chose, where the library looks for it: the
// environment, then the user's options file, then the machine's.
QString chosenDefault()
{
    const QString lpdest = qEnvironmentVariable("LPDEST");
    if (!lpdest.isEmpty())
        return lpdest;
    const QString printer = qEnvironmentVariable("PRINTER");
    if (!printer.isEmpty() && printer != QLatin1String("lp"))
        return printer;
    const QString home = qEnvironmentVariable("HOME");
    if (!home.isEmpty()) {
        const QString user = defaultIn(home + QStringLiteral("/.cups/lpoptions"));
        if (!user.isEmpty())
            return user;
    }
    const QString root = qEnvironmentVariable("CUPS_SERVERROOT", QStringLiteral("/etc/cups"));
    return defaultIn(root + QStringLiteral("/lpoptions"));
}

QPageLayout localSheet()
{
    const bool letter = QLocale::system().measurementSystem() == QLocale::ImperialUSSystem
                        && QLocale::system().language() != QLocale::C;
    return QPageLayout(QPageSize(letter ? QPageSize::Letter : QPageSize::A4), QPageLayout::Portrait, QMarginsF());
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
    default: return QString::fromStdString(std::generic_category().message(error));
    }
}

QString inBrackets(const QString& cause)
{
    return cause.isEmpty() ? QString() : QStringLiteral(" (") + cause + QLatin1Char(')');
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

// One connection to the print service. Every request on it waits a
// bounded time. When a step the printout needs gets no answer, the window
// is told at once (the library may still wait on its own for a while) and
// later waits on the connection end at once; after an optional question
// gets none, the connection is not used again, since its answer may still
// come.
class Connection {
public:
    Connection(const Settings& settings, PrintWatch& watch) : settings_(settings), watch_(watch) {}
    ~Connection() { close(); }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    bool open(QString& why)
    {
        close();
        timedOut_ = false;
        http = httpConnect2(settings_.server.constData(), settings_.port, nullptr, AF_UNSPEC, settings_.encryption,
                            1, 0, nullptr);
        if (!http) {
            why = unreachable(QStringLiteral("the name is not known"));
            return false;
        }
        step(kListSeconds, true);
        if (httpReconnect2(http, kConnectSeconds * 1000, nullptr) != 0) {
            const int error = httpError(http) == ETIMEDOUT
                                  ? ETIMEDOUT
                                  : connectError(settings_.server.constData(), settings_.port);
            why = unreachable(causeOf(error, kConnectSeconds));
            close();
            return false;
        }
        return true;
    }

    // A fresh connection when the last one is not to be used again.
    bool renew(QString& why) { return http && !lost() ? true : open(why); }

    void close()
    {
        if (http)
            httpClose(http);
        http = nullptr;
    }

    // The next requests wait up to `seconds` for each answer; `needed`: the
    // printout fails without them.
    void step(int seconds, bool needed)
    {
        wait_ = seconds;
        needed_ = needed;
        if (http && !timedOut_)
            httpSetTimeout(http, seconds, giveUp, this);
    }

    // The last request got no answer from the service at all.
    bool lost() const { return timedOut_ || (http && httpGetStatus(http) == HTTP_STATUS_ERROR); }
    bool timedOut() const { return timedOut_; }

    // Why the connection was lost: the print service cannot be reached, or
    // it stopped answering once it had answered.
    QString lostWhy() const
    {
        const QString cause = timedOut_ ? noAnswer(ranOut_) : causeOf(http ? httpError(http) : 0, wait_);
        return heard ? QStringLiteral("The print service (%1) stopped answering%2.")
                           .arg(serviceName(settings_), inBrackets(cause))
                     : unreachable(cause);
    }

    QString unreachable(const QString& cause) const
    {
        return QStringLiteral("The print service (%1) is not running or cannot be reached%2.")
            .arg(serviceName(settings_), inBrackets(cause));
    }

    // The service's own word on the last request it answered.
    static QString word()
    {
        const char* text = cupsLastErrorString();
        return text && *text ? QString::fromUtf8(text) : QStringLiteral("The print service gave no reason.");
    }

    http_t* http = nullptr;
    // The service has answered a request.
    bool heard = false;

private:
    static int giveUp(http_t* http, void* self)
    {
        auto* c = static_cast<Connection*>(self);
        if (!c->timedOut_) {
            c->timedOut_ = true;
            c->ranOut_ = c->wait_;
            if (c->needed_)
                c->watch_.fail(c->lostWhy());
        }
        httpSetTimeout(http, 0.001, giveUp, self);
        return 0;
    }

    const Settings& settings_;
    PrintWatch& watch_;
    bool timedOut_ = false;
    bool needed_ = true;
    int wait_ = kListSeconds;
    int ranOut_ = kListSeconds;
};

// The printer's URI, as the service gave it.
QByteArray printerUri(const cups_dest_t& d)
{
    if (const char* supported = cupsGetOption("printer-uri-supported", d.num_options, d.options))
        return supported;
    char uri[HTTP_MAX_URI];
    httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", ippPort(), "/printers/%s",
                     d.name);
    return uri;
}

// The printer's answer for the attributes `names`; null when it gives none.
ipp_t* askPrinter(http_t* http, const cups_dest_t& d, std::initializer_list<const char*> names)
{
    ipp_t* request = ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, printerUri(d).constData());
    ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", int(names.size()), nullptr,
                  names.begin());
    return cupsDoRequest(http, request, "/");
}

int integer(ipp_t* in, const char* name)
{
    return in ? ippGetInteger(ippFindAttribute(in, name, IPP_TAG_INTEGER), 0) : 0;
}

// The last answer said the service or printer is busy.
bool busy(http_t* http)
{
    return cupsLastError() == IPP_STATUS_ERROR_BUSY
           || (http && httpGetStatus(http) == HTTP_STATUS_SERVICE_UNAVAILABLE);
}

class CupsSession final : public PrintSession {
public:
    CupsSession(Settings settings, PrintWatch& watch)
        : settings_(std::move(settings)), watch_(watch), service_(settings_, watch)
    {
    }
    ~CupsSession() override { release(); }

    bool choose(PrintPage& page, QString& why) override
    {
        takeSettings();
        if (!service_.open(why))
            return false;
        service_.step(kListSeconds, true);
        count_ = cupsGetDests2(service_.http, &dests_);
        if (count_ <= 0) {
            why = listFailure();
            return false;
        }
        service_.heard = true;
        if (watch_.abandoned())
            return false;
        dest_ = cupsGetDest(nullptr, nullptr, count_, dests_);
        if (!dest_ && count_ == 1)
            dest_ = &dests_[0];
        if (!dest_) {
            why = noDefault();
            return false;
        }
        const char* state = cupsGetOption("printer-state", dest_->num_options, dest_->options);
        if (state && std::atoi(state) == IPP_PSTATE_STOPPED) {
            why = withPrinterWord(QStringLiteral("The printer \"%1\" is stopped.").arg(nameOf(*dest_)));
            return false;
        }
        page.layout = sheet();
        if (watch_.abandoned() || !service_.renew(why))
            return false;
        service_.step(kListSeconds, true);
        info_ = cupsCopyDestInfo(service_.http, dest_);
        if (!info_) {
            why = failure(dest_);
            return false;
        }
        return true;
    }

    bool submit(const QString& title, const QByteArray& pdf, QString& why) override
    {
        if (!dest_ || !info_ || !service_.renew(why))
            return false;
        service_.step(kJobSeconds, true);
        const QByteArray name = title.toUtf8();
        http_t* http = service_.http;
        int job = 0;
        if (failed(cupsCreateDestJob(http, dest_, info_, &job, name.constData(), 0, nullptr)) || job <= 0) {
            why = failure(dest_);
            return false;
        }
        // Taken only when the service has answered the last step itself:
        // after a wait that ran out, the library still reports the answer
        // to the step before.
        const bool sent = !watch_.abandoned()
                          && cupsStartDestDocument(http, dest_, info_, job, name.constData(), CUPS_FORMAT_PDF, 0,
                                                   nullptr, 1)
                                 == HTTP_STATUS_CONTINUE
                          && cupsWriteRequestData(http, pdf.constData(), size_t(pdf.size())) == HTTP_STATUS_CONTINUE
                          && !watch_.abandoned() && !failed(cupsFinishDestDocument(http, dest_, info_))
                          && !service_.timedOut()
                          && httpGetStatus(http) == HTTP_STATUS_OK;
        if (sent && watch_.taken())
            return true;
        why = sent || watch_.abandoned() ? QStringLiteral("Printing is cancelled.") : failure(dest_);
        cancel(job);
        return false;
    }

private:
    // The library keeps these per thread.
    void takeSettings()
    {
        cupsSetServer(settings_.server.constData());
        ippSetPort(settings_.port);
        cupsSetEncryption(settings_.encryption);
        cupsSetUser(settings_.user.constData());
        // Nobody is asked for a password: the library would ask on the
        // terminal the program was started from, and wait there.
        cupsSetPasswordCB2(refusePassword, this);
    }

    // Why no printer came back from the list.
    QString listFailure()
    {
        if (passwordAsked_ || service_.lost())
            return failure(nullptr);
        const http_status_t answer = httpGetStatus(service_.http);
        if (answer == HTTP_STATUS_FORBIDDEN || busy(service_.http))
            return failure(nullptr);
        // A print service answers every request, also one for an empty
        // list, as a print service; anything else is something else.
        if (answer >= HTTP_STATUS_BAD_REQUEST && answer < HTTP_STATUS_CUPS_AUTHORIZATION_CANCELED
            && answer != HTTP_STATUS_UNAUTHORIZED && answer != HTTP_STATUS_UPGRADE_REQUIRED)
            return QStringLiteral("The address %1 does not answer as a print service (it answers \"%2 %3\").")
                .arg(serviceName(settings_))
                .arg(int(answer))
                .arg(QString::fromUtf8(httpStatus(answer)));
        const ipp_status_t status = cupsLastError();
        if (failed(status) && status != IPP_STATUS_ERROR_NOT_FOUND)
            return service_.unreachable(Connection::word());
        return QStringLiteral("No printer is installed.");
    }

    QString noDefault() const
    {
        QStringList names;
        for (int k = 0; k < count_; ++k)
            names << nameOf(dests_[k]);
        const QString how = QStringLiteral(" Choose the default printer in the system's printer settings, or with "
                                           "the command \"lpoptions -d\" followed by the printer's name.");
        const QStringList chosen = settings_.chosenDefault.split(QLatin1Char('/'));
        const QByteArray printer = chosen.value(0).toUtf8();
        const QByteArray instance = chosen.value(1).toUtf8();
        if (!printer.isEmpty()
            && !cupsGetDest(printer.constData(), instance.isEmpty() ? nullptr : instance.constData(), count_, dests_))
            return QStringLiteral("The printer \"%1\", chosen as the default printer, no longer exists "
                                  "(installed: %2).")
                       .arg(settings_.chosenDefault, names.join(QStringLiteral(", ")))
                   + how;
        return QStringLiteral("No printer is chosen as the default printer (installed: %1).")
                   .arg(names.join(QStringLiteral(", ")))
               + how;
    }

    // The sheet the printer takes by default (a size the user set for it
    // first), with its printable margins; sizes are in hundredths of a
    // millimetre. The question is not needed for the printout: without
    // an answer the page takes the sheet of the machine's country.
    QPageLayout sheet()
    {
        int width = 0;
        int length = 0;
        QMarginsF margins;
        service_.step(kListSeconds, false);
        if (ipp_t* response = askPrinter(service_.http, *dest_, {"media-col-default"})) {
            ipp_t* col =
                ippGetCollection(ippFindAttribute(response, "media-col-default", IPP_TAG_BEGIN_COLLECTION), 0);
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
        if (busy(service_.http))
            watch_.note(QStringLiteral("The printer \"%1\" answers that it is busy.").arg(nameOf(*dest_)));
        for (const char* option : {"media", "PageSize"}) {
            if (const char* name = cupsGetOption(option, dest_->num_options, dest_->options)) {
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
        return settings_.fallbackSheet;
    }

    // What the printer itself says about its state: the reason given when
    // it was stopped or set to refuse jobs, if any.
    QString stateMessage(const cups_dest_t& d)
    {
        QString text;
        service_.step(kListSeconds, false);
        if (ipp_t* response = askPrinter(service_.http, d, {"printer-state-message"})) {
            if (ipp_attribute_t* a = ippFindAttribute(response, "printer-state-message", IPP_TAG_TEXT))
                text = QString::fromUtf8(ippGetString(a, 0, nullptr)).trimmed();
            ippDelete(response);
        }
        return text;
    }

    // `text`, and the printer's own word when it adds one.
    QString withPrinterWord(const QString& text)
    {
        const QString said = stateMessage(*dest_);
        return said.isEmpty() || text.contains(said) ? text : text + QStringLiteral(" The printer says: ") + said;
    }

    // Why the last request failed: a password asked for, a service that
    // does not answer, a user refused, a busy printer, or the service's own
    // reason with the printer's.
    QString failure(const cups_dest_t* d)
    {
        const QString who = d ? QStringLiteral("The printer \"%1\"").arg(nameOf(*d))
                              : QStringLiteral("The print service (%1)").arg(serviceName(settings_));
        const QString user = QString::fromUtf8(settings_.user);
        if (passwordAsked_)
            return who
                   + QStringLiteral(" asks for a password (user \"%1\"), and this program does not ask for "
                                    "printer passwords.")
                         .arg(user);
        if (service_.lost())
            return service_.lostWhy();
        if (httpGetStatus(service_.http) == HTTP_STATUS_FORBIDDEN || cupsLastError() == IPP_STATUS_ERROR_FORBIDDEN)
            return who + QStringLiteral(" refuses this user (\"%1\").").arg(user);
        if (busy(service_.http))
            return who + QStringLiteral(" is busy and takes no job now.");
        const QString word = Connection::word();
        if (!d)
            return word;
        return d == dest_ ? withPrinterWord(word) : word;
    }

    // A job the printer is not to print is cancelled while the service
    // still answers, on a fresh connection if this one is lost or still in
    // the middle of sending the document.
    void cancel(int job)
    {
        Connection fresh(settings_, watch_);
        Connection* on = &service_;
        QString ignored;
        if (service_.lost() || httpGetState(service_.http) != HTTP_STATE_WAITING) {
            if (!fresh.open(ignored))
                return;
            on = &fresh;
        }
        on->step(kListSeconds, false);
        cupsCancelJob2(on->http, dest_->name, job, 0);
    }

    static const char* refusePassword(const char*, http_t*, const char*, const char*, void* self)
    {
        static_cast<CupsSession*>(self)->passwordAsked_ = true;
        return nullptr;
    }

    void release()
    {
        cupsFreeDestInfo(info_);
        info_ = nullptr;
        cupsFreeDests(count_, dests_);
        dests_ = nullptr;
        count_ = 0;
        dest_ = nullptr;
        service_.close();
    }

    const Settings settings_;
    PrintWatch& watch_;
    Connection service_;
    bool passwordAsked_ = false;
    cups_dest_t* dests_ = nullptr;
    int count_ = 0;
    cups_dest_t* dest_ = nullptr;
    cups_dinfo_t* info_ = nullptr;
};

class CupsPrinter final : public PrintTarget {
public:
    std::unique_ptr<PrintSession> open(PrintWatch& watch) override
    {
        Settings s;
        s.server = cupsServer();
        s.port = ippPort();
        s.encryption = cupsEncryption();
        s.user = cupsUser();
        s.chosenDefault = chosenDefault();
        s.fallbackSheet = localSheet();
        return std::make_unique<CupsSession>(std::move(s), watch);
    }

    QString serviceName() const override
    {
        Settings s;
        s.server = cupsServer();
        s.port = ippPort();
        return output::serviceName(s);
    }
};

} // namespace

PrintTarget& systemPrinter()
{
    static CupsPrinter printer;
    return printer;
}

} // namespace vh::output
