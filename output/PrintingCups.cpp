// The system's printer, reached through the print service's own library, so
// that a printer that does not take the job is known and told.

#include "output/Printing.h"

#include <QLocale>
#include <QMarginsF>
#include <QPageSize>
#include <QStringList>

#include <cups/cups.h>

#include <cstdio>
#include <cstdlib>
#include <initializer_list>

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

// The printer's answer for the attributes `names`; null when it gives none.
ipp_t* askPrinter(const cups_dest_t& d, std::initializer_list<const char*> names)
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
    return cupsDoRequest(CUPS_HTTP_DEFAULT, request, "/");
}

int integer(ipp_t* in, const char* name)
{
    return in ? ippGetInteger(ippFindAttribute(in, name, IPP_TAG_INTEGER), 0) : 0;
}

// What the printer itself says about its state: the reason given when it
// was stopped or set to refuse jobs, if any.
QString stateMessage(const cups_dest_t& d)
{
    QString text;
    if (ipp_t* response = askPrinter(d, {"printer-state-message"})) {
        if (ipp_attribute_t* a = ippFindAttribute(response, "printer-state-message", IPP_TAG_TEXT))
            text = QString::fromUtf8(ippGetString(a, 0, nullptr)).trimmed();
        ippDelete(response);
    }
    return text;
}

// `text`, and the printer's own word when it adds one.
QString withPrinterWord(const cups_dest_t& d, const QString& text)
{
    const QString said = stateMessage(d);
    return said.isEmpty() || text.contains(said) ? text : text + QStringLiteral(" The printer says: ") + said;
}

// The service's reason for turning a job down.
QString refusal(const cups_dest_t& d)
{
    return withPrinterWord(d, lastReason());
}

// The sheet the printer takes by default (a size the user set for it
// first), with its printable margins. Sizes are in hundredths of a
// millimetre.
QPageLayout sheetOf(const cups_dest_t& d)
{
    int width = 0;
    int length = 0;
    QMarginsF margins;
    if (ipp_t* response = askPrinter(d, {"media-col-default"})) {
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
        count = cupsGetDests2(CUPS_HTTP_DEFAULT, &dests);
        if (count <= 0) {
            const ipp_status_t status = cupsLastError();
            why = failed(status) && status != IPP_STATUS_ERROR_NOT_FOUND
                      ? QStringLiteral("The print service (%1) is not running or cannot be reached (%2).")
                            .arg(serverName(), lastReason())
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
            why = withPrinterWord(*dest, QStringLiteral("The printer \"%1\" is stopped.").arg(nameOf(*dest)));
            return false;
        }
        info = cupsCopyDestInfo(CUPS_HTTP_DEFAULT, dest);
        if (!info) {
            why = QStringLiteral("The printer \"%1\" cannot be reached: ").arg(nameOf(*dest)) + lastReason();
            return false;
        }
        page.layout = sheetOf(*dest);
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
