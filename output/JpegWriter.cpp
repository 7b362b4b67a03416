#include "output/JpegWriter.h"

#include "output/FileWriting.h"
#include "output/OutputError.h"

#include <csetjmp>
#include <cstdio>
#include <cstdlib>

#include <jpeglib.h>

namespace vh::output {

namespace {

struct ErrorManager {
    jpeg_error_mgr pub;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

extern "C" void onJpegError(j_common_ptr cinfo)
{
    auto* err = reinterpret_cast<ErrorManager*>(cinfo->err);
    (*cinfo->err->format_message)(cinfo, err->message);
    std::longjmp(err->jump, 1);
}

extern "C" void onJpegMessage(j_common_ptr) {}

// Plain C data only between setjmp and longjmp. Returns 0 on success, else
// the library's message code; the message text is left in `message`.
int encode(const cDIBSection& dib, int quality, unsigned char** out, unsigned long* outSize, char* message)
{
    jpeg_compress_struct cinfo;
    ErrorManager err;
    cinfo.err = jpeg_std_error(&err.pub);
    err.pub.error_exit = onJpegError;
    err.pub.output_message = onJpegMessage;
    err.message[0] = '\0';

    if (setjmp(err.jump)) {
        const int code = err.pub.msg_code ? err.pub.msg_code : -1;
        std::snprintf(message, JMSG_LENGTH_MAX, "%s", err.message);
        jpeg_destroy_compress(&cinfo);
        return code;
    }
    jpeg_create_compress(&cinfo);
    jpeg_mem_dest(&cinfo, out, outSize);
    cinfo.image_width = static_cast<JDIMENSION>(dib.Width());
    cinfo.image_height = static_cast<JDIMENSION>(dib.Height());
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_EXT_BGR;
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, quality, TRUE);
    jpeg_start_compress(&cinfo, TRUE);
    const int stride = dib.BytesPerScanLine();
    uchar* bits = dib.DIBSectionBitsPtr();
    // The top row of the picture is the last row in memory.
    while (cinfo.next_scanline < cinfo.image_height) {
        JSAMPROW row = bits + qsizetype(dib.Height() - 1 - int(cinfo.next_scanline)) * stride;
        jpeg_write_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    return 0;
}

} // namespace

QByteArray EncodeJPG(const cDIBSection& dib, int quality)
{
    if (!dib.DIBSectionBitsPtr() || dib.Width() <= 0 || dib.Height() <= 0)
        throw OutputError(kJpegError, QStringLiteral("Failed to save to JPG: the picture is empty"));
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    char message[JMSG_LENGTH_MAX] = {};
    const int status = encode(dib, quality, &buffer, &size, message);
    if (status != 0) {
        std::free(buffer);
        throw OutputError(kJpegError, QStringLiteral("Failed to save to JPG ") + QString::number(status)
                                          + (message[0] ? QStringLiteral(" (") + QString::fromLocal8Bit(message)
                                                              + QStringLiteral(")")
                                                        : QString()));
    }
    QByteArray data(reinterpret_cast<const char*>(buffer), qsizetype(size));
    std::free(buffer);
    return data;
}

bool SaveJPG(const cDIBSection& dib, const QString& fileName, int quality)
{
    WriteFileReplacing(fileName, EncodeJPG(dib, quality), /*keepTimes=*/true);
    return true;
}

} // namespace vh::output
