// Language figures with both windows alive and shown:
//   - applying a language to both windows (translators swapped, every text,
//     hint and font re-read), alone and with the repaint that follows;
//   - resident memory before any translation is loaded, after every language
//     has been applied in turn, and with all eleven catalogues held at once.
#include "alarms/TimeSource.h"
#include "app/App.h"
#include "app/DataModule.h"
#include "base/CommandRunner.h"
#include "clock/ClockWindow.h"
#include "i18n/LanguageDispatcher.h"
#include "options/OptionsWindow.h"
#include "settings/ProgramFiles.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTranslator>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {
double rssMb() {
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : f.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024.0;
    return 0;
}

struct Figures {
    double median, max;
};
Figures summarise(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return {v[v.size() / 2], v.back()};
}
} // namespace

int main(int argc, char **argv) {
    QApplication app(argc, argv);
    QTemporaryDir dir;
    ProgramFiles::setFolderForTesting(dir.path());
    QStringList errors;
    CommandRunner::setErrorSinkForTesting([&errors](const QString &e) { errors << e; });

    App objects(TimeSource::system());
    objects.start();
    objects.clockWindow()->showClock();
    objects.optionsWindow()->show();
    for (int i = 0; i < 20; ++i)
        app.processEvents();
    const double rssBefore = rssMb();

    const int rounds = 5;
    std::vector<double> apply, applyAndPaint;
    LanguageDispatcher *d = &objects.dataModule()->languages();
    QElapsedTimer t;
    for (int r = 0; r < rounds; ++r) {
        // 2, 3, ... 12, 1: every language, each a change from the one before.
        for (int n = 2; n <= 13; ++n) {
            const int language = n == 13 ? 1 : n;
            t.start();
            d->setActiveLanguage(language);
            const qint64 applied = t.nsecsElapsed();
            objects.clockWindow()->repaint();
            objects.optionsWindow()->repaint();
            app.processEvents();
            const qint64 painted = t.nsecsElapsed();
            apply.push_back(applied / 1e6);
            applyAndPaint.push_back(painted / 1e6);
        }
    }
    const double rssAfterAll = rssMb();

    // Every catalogue held at once: the most the translations could take.
    std::vector<QTranslator *> held;
    for (int n = 2; n <= 12; ++n) {
        auto *tr = new QTranslator;
        if (tr->load(LanguageDispatcher::programTranslationPath(n)))
            held.push_back(tr);
        auto *qt = new QTranslator;
        if (qt->load(LanguageDispatcher::qtTranslationPath(n)))
            held.push_back(qt);
    }
    const double rssAllHeld = rssMb();

    const Figures a = summarise(apply);
    const Figures p = summarise(applyAndPaint);
    std::printf("apply a language to both windows: median %.2f ms, max %.2f ms over %zu switches "
                "(target <= 30 ms)\n",
                a.median, a.max, apply.size());
    std::printf("  with the repaint of both windows: median %.2f ms, max %.2f ms\n", p.median,
                p.max);
    std::printf("resident memory: %.1f MB before any translation, %.1f MB after all twelve "
                "languages (+%.1f MB, target <= 5 MB)\n",
                rssBefore, rssAfterAll, rssAfterAll - rssBefore);
    std::printf("  with all %zu catalogues (program and Qt) loaded at once: %.1f MB (+%.1f MB)\n",
                held.size(), rssAllHeld, rssAllHeld - rssBefore);
    if (!errors.isEmpty())
        std::printf("errors shown: %s\n", qPrintable(errors.join(QStringLiteral("; "))));
    qDeleteAll(held);

    objects.stop();
    CommandRunner::setErrorSinkForTesting(nullptr);
    ProgramFiles::setFolderForTesting(QString());
    return 0;
}
