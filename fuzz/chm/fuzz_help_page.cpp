// A help page of any text: the viewer's check decides how it is shown, and
// what it lets through as a page is laid out here as the viewer would lay it
// out. A page that takes long is a finding (the fuzzer's time limit), as is
// any crash or sanitizer report in the check.
#include "i18n/HelpPageCheck.h"

#include <QAbstractTextDocumentLayout>
#include <QGuiApplication>
#include <QTextDocument>

#include <cstdint>
#include <thread>

namespace {
// Nothing the page names is loaded, from the disk least of all.
class SealedDocument : public QTextDocument {
protected:
    QVariant loadResource(int, const QUrl &) override { return QVariant(QByteArray()); }
};
} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "fuzz_help_page";
    static char *argv[] = {name, nullptr};
    static QGuiApplication app(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const QString page = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    // On a thread of its own: the fonts a thread loads are given back when it
    // ends, where those of the main thread are kept to the end of the process.
    std::thread([&page] {
        const HelpPageCheck::Result result = HelpPageCheck::check(page);
        SealedDocument doc;
        doc.setHtml(result.verdict == HelpPageCheck::Verdict::Html
                        ? page
                        : HelpPageCheck::asPlainText(page));
        doc.setTextWidth(700);
        doc.documentLayout()->documentSize();
    }).join();
    return 0;
}
