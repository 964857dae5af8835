#include "help/ChmReaderChild.h"

#include "help/ChmWire.h"
#include "platform/IsolatedChild.h"

#include <chm_lib.h>
#include <cstring>
#include <new>
#include <string>
#include <vector>

namespace ChmReaderChild {

namespace {
struct Listing {
    std::vector<chmUnitInfo> units;
    int maxEntries = 0;
};

// Content entries only: a name beginning with "/" and not ending with one
// (folders), ended within the space the library gives it.
int collect(chmFile *, chmUnitInfo *ui, void *context) {
    auto *listing = static_cast<Listing *>(context);
    const size_t length = strnlen(ui->path, sizeof ui->path);
    if (length > 0 && length < sizeof ui->path && length <= size_t(ChmWire::MaxNameLength) &&
        ui->path[0] == '/' && ui->path[length - 1] != '/')
        listing->units.push_back(*ui);
    return int(listing->units.size()) < listing->maxEntries ? CHM_ENUMERATOR_CONTINUE
                                                            : CHM_ENUMERATOR_SUCCESS;
}

// The library keeps each decompressed block in a buffer allocated with the
// reset table's block length cut to 32 bits, but copies out of it with the
// full length; a length of 0 divides by zero. A damaged table thus makes it
// read past its buffers. LZX writers use blocks of 32 KiB; a table whose
// length is outside 1 byte .. 16 MiB leaves the compressed entries unread.
bool compressedBlocksSafe(chmFile *h) {
    chmUnitInfo table{};
    if (chm_resolve_object(h,
                           "::DataSpace/Storage/MSCompressed/Transform/"
                           "{7FC28940-9D31-11D0-9B27-00A0C91E9C7C}/InstanceData/ResetTable",
                           &table) != CHM_RESOLVE_SUCCESS)
        return true; // without the table the library reads nothing compressed
    if (table.space != CHM_UNCOMPRESSED)
        return false;
    unsigned char head[0x28];
    if (chm_retrieve_object(h, &table, head, 0, sizeof head) != LONGINT64(sizeof head))
        return true; // nor with a short one
    std::uint32_t version = 0;
    std::memcpy(&version, head, sizeof version);
    if (version != 2)
        return true; // a version the library refuses
    std::uint64_t blockLength = 0;
    std::memcpy(&blockLength, head + 0x20, sizeof blockLength);
    return blockLength >= 1 && blockLength <= (std::uint64_t(1) << 24);
}

template <typename T> void put(std::string &out, T value) {
    out.append(reinterpret_cast<const char *>(&value), sizeof value);
}

bool sendHello(int socket, std::uint32_t status, const std::vector<chmUnitInfo> &units) {
    std::string table;
    for (const chmUnitInfo &ui : units) {
        const size_t length = strnlen(ui.path, sizeof ui.path);
        put(table, std::uint16_t(length));
        table.append(ui.path, length);
        put(table, std::uint64_t(ui.length));
    }
    std::string hello;
    put(hello, ChmWire::Magic);
    put(hello, status);
    put(hello, std::uint32_t(units.size()));
    put(hello, std::uint32_t(table.size()));
    return IsolatedChild::sendAll(socket, hello.data(), hello.size()) &&
           IsolatedChild::sendAll(socket, table.data(), table.size());
}

bool sendReply(int socket, std::uint32_t status, const unsigned char *data, std::uint64_t size) {
    std::string head;
    put(head, status);
    put(head, size);
    return IsolatedChild::sendAll(socket, head.data(), head.size()) &&
           (size == 0 || IsolatedChild::sendAll(socket, data, size));
}
} // namespace

int serve(int socket, const char *file, std::uint64_t maxEntrySize, int maxEntries) {
    chmFile *h = chm_open(file);
    if (!h) {
        sendHello(socket, ChmWire::CannotOpen, {});
        return 1;
    }
    Listing listing;
    listing.maxEntries = maxEntries;
    chm_enumerate(h, CHM_ENUMERATE_ALL, collect, &listing);
    const bool compressedSafe = compressedBlocksSafe(h);
    if (!sendHello(socket, ChmWire::Ok, listing.units))
        return 1;

    while (true) {
        std::uint32_t index = 0;
        if (!IsolatedChild::receiveAll(socket, &index, sizeof index))
            return 0; // the program closed the archive, or ended
        std::vector<unsigned char> data;
        std::uint32_t status = ChmWire::Failed;
        if (index < listing.units.size()) {
            chmUnitInfo &ui = listing.units[index];
            if (ui.length <= maxEntrySize && (ui.space != CHM_COMPRESSED || compressedSafe)) {
                try {
                    data.resize(size_t(ui.length));
                    if (ui.length == 0 ||
                        chm_retrieve_object(h, &ui, data.data(), 0, LONGINT64(ui.length)) ==
                            LONGINT64(ui.length))
                        status = ChmWire::Ok;
                } catch (const std::bad_alloc &) {
                }
            }
        }
        if (status != ChmWire::Ok)
            data.clear();
        if (!sendReply(socket, status, data.data(), data.size()))
            return 0;
    }
}

} // namespace ChmReaderChild
