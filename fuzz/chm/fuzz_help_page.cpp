// A help page of any text: the viewer's check decides how it is shown, and
// what it lets through as a page is laid out here as the viewer would lay it
// out. A page that takes long is a finding (the fuzzer's time limit), as is
// any crash or sanitizer report in the check.
#include "help/HelpPageCheck.h"

#include <QAbstractTextDocumentLayout>
#include <QGuiApplication>
#include <QTextDocument>

#include <condition_variable>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <mutex>
#include <thread>

namespace {
// Nothing the page names is loaded, from the disk least of all.
class SealedDocument : public QTextDocument {
protected:
    QVariant loadResource(int, const QUrl &) override { return QVariant(QByteArray()); }
};

// The pages are laid out on a thread of their own, which ends before the
// leak check at the end: the fonts a thread loads are given back when it
// ends, where those of the main thread are kept to the end of the process.
// It must end while the toolkit's own globals still stand, which are made
// while the first page is laid out and go at the end in the reverse order.
class LayoutThread {
public:
    LayoutThread() : m_thread([this] { run(); }) {}
    void end() {
        {
            const std::lock_guard lock(m_mutex);
            m_stop = true;
        }
        m_wake.notify_all();
        m_thread.join();
    }
    void perform(std::function<void()> job) {
        std::unique_lock lock(m_mutex);
        m_job = std::move(job);
        m_wake.notify_all();
        m_wake.wait(lock, [this] { return !m_job; });
    }

private:
    void run() {
        std::unique_lock lock(m_mutex);
        while (true) {
            m_wake.wait(lock, [this] { return m_job || m_stop; });
            if (!m_job)
                return;
            lock.unlock();
            m_job();
            lock.lock();
            m_job = nullptr;
            m_wake.notify_all();
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::function<void()> m_job;
    bool m_stop = false;
    std::thread m_thread;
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
    static LayoutThread *layout = new LayoutThread;
    static bool endRegistered = false;
    layout->perform([&page] {
        const HelpPageCheck::Result result = HelpPageCheck::check(page);
        SealedDocument doc;
        doc.setHtml(result.verdict == HelpPageCheck::Verdict::Html
                        ? page
                        : HelpPageCheck::asPlainText(page));
        doc.setTextWidth(700);
        doc.documentLayout()->documentSize();
    });
    if (!endRegistered) {
        endRegistered = true;
        std::atexit([] {
            layout->end();
            delete layout;
        });
    }
    return 0;
}
