#include "help/ChmReaderChild.h"

#include "help/ChmWire.h"

#include <cerrno>
#include <chm_lib.h>
#include <cstring>
#include <new>
#include <string>
#include <sys/socket.h>
#include <unistd.h>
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

bool sendAll(int socket, const void *data, size_t size) {
    const char *at = static_cast<const char *>(data);
    while (size > 0) {
        const ssize_t sent = send(socket, at, size, MSG_NOSIGNAL);
        if (sent < 0 && errno == EINTR)
            continue;
        if (sent <= 0)
            return false;
        at += sent;
        size -= size_t(sent);
    }
    return true;
}

bool receiveAll(int socket, void *data, size_t size) {
    char *at = static_cast<char *>(data);
    while (size > 0) {
        const ssize_t got = recv(socket, at, size, 0);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return false;
        at += got;
        size -= size_t(got);
    }
    return true;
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
    return sendAll(socket, hello.data(), hello.size()) &&
           sendAll(socket, table.data(), table.size());
}

bool sendReply(int socket, std::uint32_t status, const unsigned char *data, std::uint64_t size) {
    std::string head;
    put(head, status);
    put(head, size);
    return sendAll(socket, head.data(), head.size()) && (size == 0 || sendAll(socket, data, size));
}
} // namespace

void serve(int socket, const char *file, std::uint64_t maxEntrySize, int maxEntries) {
    chmFile *h = chm_open(file);
    if (!h) {
        sendHello(socket, ChmWire::CannotOpen, {});
        _exit(1);
    }
    Listing listing;
    listing.maxEntries = maxEntries;
    chm_enumerate(h, CHM_ENUMERATE_ALL, collect, &listing);
    if (!sendHello(socket, ChmWire::Ok, listing.units))
        _exit(1);

    while (true) {
        std::uint32_t index = 0;
        if (!receiveAll(socket, &index, sizeof index))
            _exit(0); // the program closed the archive, or ended
        std::vector<unsigned char> data;
        std::uint32_t status = ChmWire::Failed;
        if (index < listing.units.size()) {
            chmUnitInfo &ui = listing.units[index];
            if (ui.length <= maxEntrySize) {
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
            _exit(0);
    }
}

} // namespace ChmReaderChild
