// The system's printer, reached through the print service's own library, so
// that a printer that does not take the job is known and told.

#include "output/Printing.h"

#include <QLocale>
#include <QMarginsF>
#include <QPageSize>
#include <QStringList>

#include <cups/cups.h>

#include <cstdlib>

namespace vh::output {

namespace {

bool failed(ipp_status_t status)
{
    return status > IPP_STATUS_OK_CONFLICTING;
}

QString lastReason()
{
    const char* text = cupsLastErrorString();
    return text && *text ? QString::fromUtf8(text) : QStringLiteral("The print service gave no reason.");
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

// What the printer itself says about its state: the reason given when it
// was stopped or set to refuse jobs, if any.
QString stateMessage(const cups_dest_t& d)
{
    char uri[HTTP_MAX_URI];
    if (const char* supported = cupsGetOption("printer-uri-supported", d.num_options, d.options))
        snprintf(uri, sizeof uri, "%s", supported);
    else
        httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", ippPort(),
                         "/printers/%s", d.name);
    ipp_t* request = ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr,
                 "printer-state-message");
    QString text;
    if (ipp_t* response = cupsDoRequest(CUPS_HTTP_DEFAULT, request, "/")) {
        if (ipp_attribute_t* a = ippFindAttribute(response, "printer-state-message", IPP_TAG_TEXT))
            text = QString::fromUtf8(ippGetString(a, 0, nullptr)).trimmed();
        ippDelete(response);
    }
    return text;
}

// The service's reason, and the printer's own word when it adds one.
QString refusal(const cups_dest_t& d)
{
    const QString reason = lastReason();
    const QString said = stateMessage(d);
    return said.isEmpty() || reason.contains(said) ? reason : reason + QStringLiteral(" The printer says: ") + said;
}

QPageLayout sheetOf(cups_dest_t* d, cups_dinfo_t* info)
{
    cups_size_t size{};
    if (info && cupsGetDestMediaDefault(CUPS_HTTP_DEFAULT, d, info, 0, &size) && size.width > 0
        && size.length > 0) {
        const QPageSize page(QSizeF(size.width / 100.0, size.length / 100.0), QPageSize::Millimeter);
        const QMarginsF margins(size.left / 100.0, size.top / 100.0, size.right / 100.0, size.bottom / 100.0);
        return QPageLayout(page, QPageLayout::Portrait, margins, QPageLayout::Millimeter);
    }
    const bool letter = QLocale().measurementSystem() == QLocale::ImperialUSSystem;
    return QPageLayout(QPageSize(letter ? QPageSize::Letter : QPageSize::A4), QPageLayout::Portrait, QMarginsF());
}

class CupsPrinter final : public PrintTarget {
public:
    ~CupsPrinter() override { release(); }

    bool choose(PrintPage& page, QString& why) override
    {
        release();
        count = cupsGetDests2(CUPS_HTTP_DEFAULT, &dests);
        if (count <= 0) {
            const ipp_status_t status = cupsLastError();
            why = failed(status) && status != IPP_STATUS_ERROR_NOT_FOUND
                      ? QStringLiteral("The print service (%1) cannot be reached: ").arg(serverName()) + lastReason()
                      : QStringLiteral("No printer is installed.");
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
            const QString said = stateMessage(*dest);
            why = QStringLiteral("The printer \"%1\" is stopped.").arg(nameOf(*dest));
            if (!said.isEmpty())
                why += QStringLiteral(" The printer says: ") + said;
            return false;
        }
        info = cupsCopyDestInfo(CUPS_HTTP_DEFAULT, dest);
        if (!info) {
            why = QStringLiteral("The printer \"%1\" cannot be reached: ").arg(nameOf(*dest)) + lastReason();
            return false;
        }
        page.layout = sheetOf(dest, info);
        return true;
    }

    bool submit(const QString& title, const QByteArray& pdf, QString& why) override
    {
        if (!dest || !info) {
            why = QStringLiteral("No printer is chosen.");
            return false;
        }
        const QByteArray name = title.toUtf8();
        int job = 0;
        if (failed(cupsCreateDestJob(CUPS_HTTP_DEFAULT, dest, info, &job, name.constData(), 0, nullptr))
            || job <= 0) {
            why = refusal(*dest);
            release();
            return false;
        }
        const bool sent = cupsStartDestDocument(CUPS_HTTP_DEFAULT, dest, info, job, name.constData(),
                                                CUPS_FORMAT_PDF, 0, nullptr, 1)
                              == HTTP_STATUS_CONTINUE
                          && cupsWriteRequestData(CUPS_HTTP_DEFAULT, pdf.constData(), size_t(pdf.size()))
                                 == HTTP_STATUS_CONTINUE
                          && !failed(cupsFinishDestDocument(CUPS_HTTP_DEFAULT, dest, info));
        if (!sent) {
            why = refusal(*dest);
            cupsCancelDestJob(CUPS_HTTP_DEFAULT, dest, job);
        }
        release();
        return sent;
    }

private:
    void release()
    {
        cupsFreeDestInfo(info);
        info = nullptr;
        cupsFreeDests(count, dests);
        dests = nullptr;
        count = 0;
        dest = nullptr;
    }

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
