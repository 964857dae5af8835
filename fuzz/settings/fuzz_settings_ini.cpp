// Any bytes as settings.ini: reading never fails, and a written key reads back, from memory
// and from the file, without changing what any other key reads.
#include "base/GeneralError.h"
#include "settings/IniFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>

namespace {

// Built once per process: the static directory lives until exit, so every input reuses and
// overwrites the same settings.ini, in /dev/shm when that directory exists.
const QString &iniPath() {
    // Every input is written and rewritten: keep that off the disk where possible.
    static QTemporaryDir dir(QDir(QStringLiteral("/dev/shm")).exists()
                                 ? QStringLiteral("/dev/shm/fuzz_settings_ini-XXXXXX")
                                 : QDir::tempPath() + QStringLiteral("/fuzz_settings_ini-XXXXXX"));
    static const QString path = dir.filePath(QStringLiteral("settings.ini"));
    return path;
}

// Three sections and five keys, matching the loop bounds in readEverything and the modulo choices
// in LLVMFuzzerTestOneInput.
const QString kSections[] = {QStringLiteral("CLOCK"), QStringLiteral("options"),
                             QStringLiteral("a")};
const QString kKeys[] = {QStringLiteral("Left"), QStringLiteral("sHelpFile"), QStringLiteral("a"),
                         QStringLiteral("K"), QStringLiteral("DMActiveLang")};

// Snapshot of every probed answer except the key about to be written: whether each section exists
// (left out for the written section, since writing may create it), then each key's string and
// integer, read with defaults a real value is unlikely to hold. Two equal snapshots mean the write
// disturbed nothing else.
QStringList readEverything(const IniFile &ini, int skipSection, int skipKey) {
    QStringList values;
    for (int s = 0; s < 3; ++s) {
        if (s != skipSection)
            values << (ini.sectionExists(kSections[s]) ? QStringLiteral("yes")
                                                       : QStringLiteral("no"));
        for (int k = 0; k < 5; ++k) {
            if (s == skipSection && k == skipKey)
                continue;
            values << ini.ReadString(kSections[s], kKeys[k], QStringLiteral("\x01"))
                   << QString::number(ini.ReadInteger(kSections[s], kKeys[k], -7));
        }
    }
    return values;
}

// Aborting makes the fuzzer keep the input as a crash, with the broken property named on stderr.
void check(bool ok, const char *what) {
    if (!ok) {
        fprintf(stderr, "fuzz_settings_ini: %s\n", what);
        abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const QString &path = iniPath();
    {
        QFile file(path);
        // An unwritable path skips the input instead of failing it.
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        file.write(reinterpret_cast<const char *>(data), qint64(size));
    }

    IniFile ini(path);
    // The written section and key follow from the input size: size 7 gives s = 1 ("options") and k
    // = 2 ("a").
    const int s = int(size % 3);
    const int k = int((size / 3) % 5);
    const QStringList before = readEverything(ini, s, k);

    const QString text = QStringLiteral("v%1 x").arg(size);
    // Multiplying and truncating spreads sizes over the whole int range, negatives included: size
    // 1 gives 2654435761, which becomes -1640531535.
    const int number = int(size * 2654435761u);
    try {
        ini.WriteString(kSections[s], kKeys[k], text);
        check(ini.ReadString(kSections[s], kKeys[k], QString()) == text, "string not kept");
        // A fresh IniFile on the same path shows the value reached the file, not only the object
        // in memory.
        check(IniFile(path).ReadString(kSections[s], kKeys[k], QString()) == text,
              "string not written");
        ini.WriteInteger(kSections[s], kKeys[k], number);
    } catch (const GeneralError &) {
        check(false, "write failed");
    }
    check(ini.ReadInteger(kSections[s], kKeys[k], 0) == number, "integer not kept");
    const IniFile again(path);
    check(again.ReadInteger(kSections[s], kKeys[k], 0) == number, "integer not written");
    check(again.sectionExists(kSections[s]), "section not written");

    // UTF-16 text may hold lone surrogates, which no UTF-8 file can carry: other values may
    // then change in the rewrite, by design.
    const bool utf16 =
        size >= 2 && ((data[0] == 0xFF && data[1] == 0xFE) || (data[0] == 0xFE && data[1] == 0xFF));
    // Otherwise the snapshot from before the writes must equal both the live object and the reread
    // file.
    if (!utf16) {
        check(readEverything(ini, s, k) == before, "another key changed in memory");
        check(readEverything(again, s, k) == before, "another key changed in the file");
    }
    return 0;
}
