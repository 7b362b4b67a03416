/*
 * Encodes a bottom-up BGR bitmap (cDIBSection) into JPEG bytes in memory with libjpeg. Errors
 * leave the library through longjmp from a custom error manager, and the output goes into a
 * malloc'd buffer that doubles as it fills. EncodeJPG owns that buffer: it copies the finished
 * bytes into a QByteArray and frees the buffer on both the success and error paths. SaveJPG then
 * writes the bytes with the file's times kept.
 */
#include "output/JpegWriter.h"

#include "output/FileWriting.h"
#include "output/OutputError.h"

#include <csetjmp>
#include <cstdio>
#include <cstdlib>

#include <jpeglib.h>
#include <jerror.h>

namespace vh::output {

namespace {

// pub must stay the first member so that cinfo->err can be cast back to the whole ErrorManager.
struct ErrorManager {
    jpeg_error_mgr pub;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

// A growing malloc'd buffer of our own: the library's memory destination
// leaves the caller a dangling pointer when encoding stops half way.
struct MemoryDestination {
    jpeg_destination_mgr pub;
    unsigned char* data;
    size_t capacity;
    size_t size;   // bytes finished before the library's current block
};

constexpr size_t kFirstBlock = 64 * 1024;

// Saves the library's formatted message and jumps back to the setjmp in encode; it never returns
// to the library.
extern "C" void onJpegError(j_common_ptr cinfo)
{
    auto* err = reinterpret_cast<ErrorManager*>(cinfo->err);
    (*cinfo->err->format_message)(cinfo, err->message);
    std::longjmp(err->jump, 1);
}

// Warnings and trace messages are dropped.
extern "C" void onJpegMessage(j_common_ptr) {}

// Output starts at the beginning of the buffer each time compression starts.
extern "C" void initDestination(j_compress_ptr cinfo)
{
    auto* dest = reinterpret_cast<MemoryDestination*>(cinfo->dest);
    dest->pub.next_output_byte = dest->data;
    dest->pub.free_in_buffer = dest->capacity;
    dest->size = 0;
}

// Doubles the buffer, for example from 64 KiB to 128 KiB, and continues right after the old
// contents. If realloc fails, the old block stays in data for the caller to free, and ERREXIT1
// longjmps through onJpegError.
extern "C" boolean emptyDestination(j_compress_ptr cinfo)
{
    auto* dest = reinterpret_cast<MemoryDestination*>(cinfo->dest);
    // The library calls this only with the whole buffer full.
    const size_t grown = dest->capacity * 2;
    auto* more = static_cast<unsigned char*>(std::realloc(dest->data, grown));
    if (!more)
        ERREXIT1(cinfo, JERR_OUT_OF_MEMORY, 10);
    dest->data = more;
    dest->pub.next_output_byte = more + dest->capacity;
    dest->pub.free_in_buffer = grown - dest->capacity;
    dest->capacity = grown;
    return TRUE;
}

// The bytes written are the capacity minus the part still free.
extern "C" void termDestination(j_compress_ptr cinfo)
{
    auto* dest = reinterpret_cast<MemoryDestination*>(cinfo->dest);
    dest->size = dest->capacity - dest->pub.free_in_buffer;
}

// Plain C data only between setjmp and longjmp. Returns 0 on success, else
// the library's message code; the message text is left in `message`. The
// caller frees dest->data in every case.
int encode(const cDIBSection& dib, int quality, MemoryDestination* dest, char* message)
{
    jpeg_compress_struct cinfo;
    ErrorManager err;
    cinfo.err = jpeg_std_error(&err.pub);
    err.pub.error_exit = onJpegError;
    err.pub.output_message = onJpegMessage;
    err.message[0] = '\0';

    // Reached again through longjmp. A zero msg_code is turned into -1, so that success alone
    // returns 0.
    if (setjmp(err.jump)) {
        const int code = err.pub.msg_code ? err.pub.msg_code : -1;
        std::snprintf(message, JMSG_LENGTH_MAX, "%s", err.message);
        jpeg_destroy_compress(&cinfo);
        return code;
    }
    jpeg_create_compress(&cinfo);
    dest->pub.init_destination = initDestination;
    dest->pub.empty_output_buffer = emptyDestination;
    dest->pub.term_destination = termDestination;
    cinfo.dest = &dest->pub;
    cinfo.image_width = static_cast<JDIMENSION>(dib.Width());
    cinfo.image_height = static_cast<JDIMENSION>(dib.Height());
    // Three bytes per pixel in blue-green-red order, the bitmap's own memory layout.
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_EXT_BGR;
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, quality, TRUE);
    jpeg_start_compress(&cinfo, TRUE);
    const int stride = dib.BytesPerScanLine();
    uchar* bits = dib.DIBSectionBitsPtr();
    // The top row of the picture is the last row in memory.
    while (cinfo.next_scanline < cinfo.image_height) {
        // For a picture 100 rows high, scanline 0 reads memory row 99.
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
    // An empty bitmap is rejected before libjpeg is touched.
    if (!dib.DIBSectionBitsPtr() || dib.Width() <= 0 || dib.Height() <= 0)
        throw OutputError(kJpegError, QStringLiteral("Failed to save to JPG: the picture is empty"));
    // Zero-initialized so the callback pointers and size start empty.
    MemoryDestination dest{};
    dest.capacity = kFirstBlock;
    dest.data = static_cast<unsigned char*>(std::malloc(dest.capacity));
    if (!dest.data)
        throw OutputError(7, QStringLiteral("Out of memory"));
    char message[JMSG_LENGTH_MAX] = {};
    const int status = encode(dib, quality, &dest, message);
    if (status != 0) {
        std::free(dest.data);
        throw OutputError(kJpegError, QStringLiteral("Failed to save to JPG ") + QString::number(status)
                                          + (message[0] ? QStringLiteral(" (") + QString::fromLocal8Bit(message)
                                                              + QStringLiteral(")")
                                                        : QString()));
    }
    // Only the finished bytes are copied, not the spare capacity.
    QByteArray data(reinterpret_cast<const char*>(dest.data), qsizetype(dest.size));
    std::free(dest.data);
    return data;
}

bool SaveJPG(const cDIBSection& dib, const QString& fileName, int quality)
{
    // Encoding finishes before the file is touched, so an encoder error leaves an existing file
    // unchanged.
    WriteFileReplacing(fileName, EncodeJPG(dib, quality), /*keepTimes=*/true);
    return true;
}

} // namespace vh::output
