/*
 * Builds the three-page update wizard around one UpdateDownloader, which the wizard owns and
 * passes to the download and finish pages. The notes page shows both versions, the release notes
 * and the download size. Entering the download page starts the download, and the page counts as
 * complete, so Next is enabled, only once the downloader has succeeded. Going Back from that page,
 * or cancelling the wizard, cancels the download and removes its folder. The finish page names the
 * verified file and holds the exit check box that exitRequested() reports.
 */
#include "update/WebUpdateWizard.h"

#include "platform/InstallerLaunch.h"
#include "update/UpdateDownloader.h"

#include <QCheckBox>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QVBoxLayout>
#include <QtMath>

namespace {

// The picture band at the top of every page: a small clock face and the
// version on offer.
class Billboard : public QWidget {
public:
    Billboard(QString version, QWidget *parent) : QWidget(parent), m_version(std::move(version)) {
        setFixedHeight(WebUpdateWizard::BillboardHeight);
        setObjectName(QStringLiteral("billboard"));
    }

protected:
    // Paints a vertical blue gradient, a clock in the square at the left end of the band, and the
    // version text to its right.
    void paintEvent(QPaintEvent *) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        QLinearGradient sky(0, 0, 0, height());
        sky.setColorAt(0, QColor(0x1d, 0x3b, 0x5c));
        sky.setColorAt(1, QColor(0x4a, 0x7f, 0xb0));
        p.fillRect(rect(), sky);

        // The clock fills the left square of side height(). With the fixed height of 220 it is
        // centred at (110, 110) with a radius of 79.2.
        const qreal r = height() * 0.36;
        const QPointF c(height() * 0.5, height() * 0.5);
        p.setPen(QPen(Qt::white, 4));
        p.setBrush(QColor(255, 255, 255, 40));
        p.drawEllipse(c, r, r);
        // Twelve ticks, 30 degrees apart. The direction (sin a, -cos a) makes 0 degrees point up
        // and the angle grow clockwise, as on a clock face.
        for (int i = 0; i < 12; ++i) {
            const qreal a = qDegreesToRadians(i * 30.0);
            const QPointF dir(qSin(a), -qCos(a));
            p.drawLine(c + dir * r * 0.82, c + dir * r * 0.95);
        }
        // Each hand is drawn from the centre, as a fraction of the radius, with round ends.
        auto hand = [&](qreal degrees, qreal length, qreal width) {
            const qreal a = qDegreesToRadians(degrees);
            p.setPen(QPen(Qt::white, width, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(c, c + QPointF(qSin(a), -qCos(a)) * r * length);
        };
        hand(300, 0.5, 6); // ten past ten, as clocks are shown for sale
        hand(60, 0.75, 4);

        QFont big = font();
        big.setPixelSize(34);
        p.setFont(big);
        p.setPen(Qt::white);
        // The text box starts where the clock's square ends and keeps 12 pixels clear at the right
        // edge.
        const QRectF text(height(), 0, width() - height() - 12, height());
        p.drawText(text, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap,
                   QStringLiteral("Morvane %1").arg(m_version));
    }

private:
    QString m_version;
};

// Every page starts with the same billboard; the page adds its own widgets below it through the
// returned layout.
QVBoxLayout *pageLayout(QWizardPage *page, const QString &version) {
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(new Billboard(version, page));
    return layout;
}

class NotesPage : public QWizardPage {
public:
    NotesPage(const Manifest &m, const UpdateConfig &config) {
        QVBoxLayout *layout = pageLayout(this, m.version.toString());
        auto *intro = new QLabel(
            WebUpdateWizard::tr("Está disponível uma nova versão: %1. Versão instalada: %2.")
                .arg(m.version.toString(), config.currentVersion.toString()),
            this);
        intro->setWordWrap(true);
        layout->addWidget(intro);
        auto *notes = new QPlainTextEdit(this);
        notes->setObjectName(QStringLiteral("notes"));
        notes->setReadOnly(true);
        // Plain text: the notes never become markup, links or images.
        notes->setPlainText(m.notes);
        layout->addWidget(notes, 1);
        // formattedDataSize writes the size in the user's locale with a fitting unit, rather than
        // as raw bytes.
        auto *size = new QLabel(WebUpdateWizard::tr("Tamanho da transferência: %1.")
                                    .arg(QLocale().formattedDataSize(m.download.size)),
                                this);
        layout->addWidget(size);
    }
};

class DownloadPage : public QWizardPage {
public:
    DownloadPage(const Manifest &m, UpdateDownloader *downloader)
        : m_downloader(downloader), m_fileName(m.download.fileName) {
        QVBoxLayout *layout = pageLayout(this, m.version.toString());
        m_status = new QLabel(this);
        m_status->setObjectName(QStringLiteral("statusLabel"));
        m_status->setWordWrap(true);
        layout->addWidget(m_status);
        m_bar = new QProgressBar(this);
        m_bar->setObjectName(QStringLiteral("progressBar"));
        m_bar->setRange(0, 1000);
        layout->addWidget(m_bar);
        layout->addStretch(1);

        const qint64 total = m.download.size;
        // Scales progress to the bar's 0 to 1000. For example, 5 MB received of 20 MB gives 250.
        // qMax keeps a size of 0 from dividing by zero, and the product is computed in 64 bits, so
        // received * 1000 cannot overflow. The signal's total argument is not used; the manifest's
        // size stands in for it.
        connect(downloader, &UpdateDownloader::progress, this, [this, total](qint64 received) {
            m_bar->setValue(static_cast<int>(received * 1000 / qMax<qint64>(total, 1)));
        });
        connect(downloader, &UpdateDownloader::finished, this, [this] { onFinished(); });
    }

    // Runs each time the page is entered going forward. Resetting the bar and signalling
    // completeChanged disables Next until this run succeeds; start() does nothing if a download is
    // already running.
    void initializePage() override {
        m_bar->setValue(0);
        m_status->setText(WebUpdateWizard::tr("A transferir %1...").arg(m_fileName));
        emit completeChanged();
        m_downloader->start();
    }

    // Runs when Back leaves this page, so a file is never kept for a download page the user walked
    // away from; coming back starts afresh.
    void cleanupPage() override {
        m_downloader->cancel();
        m_downloader->discard();
    }

    bool isComplete() const override { return m_downloader->succeeded(); }

private:
    void onFinished() {
        if (m_downloader->succeeded()) {
            m_bar->setValue(m_bar->maximum());
            m_status->setText(
                WebUpdateWizard::tr("O ficheiro foi transferido e verificado (SHA-256)."));
        } else if (m_downloader->error().kind != UpdateFailure::Cancelled) {
            m_bar->setValue(0);
            m_status->setText(WebUpdateWizard::tr("A transferência foi recusada: %1")
                                  .arg(m_downloader->error().userMessage()));
        }
        // Makes the wizard ask isComplete() again, which enables Next only after success.
        emit completeChanged();
    }

    UpdateDownloader *m_downloader;
    QString m_fileName;
    QLabel *m_status;
    QProgressBar *m_bar;
};

class FinishPage : public QWizardPage {
public:
    FinishPage(const Manifest &m, UpdateDownloader *downloader) : m_downloader(downloader) {
        QVBoxLayout *layout = pageLayout(this, m.version.toString());
        m_text = new QLabel(this);
        m_text->setWordWrap(true);
        // Plain text, so a path is never read as markup.
        m_text->setTextFormat(Qt::PlainText);
        layout->addWidget(m_text);
        m_exit = new QCheckBox(
            WebUpdateWizard::tr("Sair do Morvane para que a instalação o possa substituir"), this);
        m_exit->setObjectName(QStringLiteral("exitCheck"));
        m_exit->setChecked(true);
        layout->addWidget(m_exit);
        layout->addStretch(1);
    }

    void initializePage() override {
        // The sentence depends on InstallerLaunch::startsInstaller(): it either says the installer
        // will be started or that the folder will be opened. Either way it names the path of the
        // verified file.
        if (InstallerLaunch::startsInstaller())
            m_text->setText(WebUpdateWizard::tr("Ao concluir, o instalador da nova versão será "
                                                "iniciado:\n%1")
                                .arg(m_downloader->filePath()));
        else
            m_text->setText(WebUpdateWizard::tr("Ao concluir, será aberta a pasta da nova versão "
                                                "para que a instale:\n%1")
                                .arg(m_downloader->filePath()));
    }

    QCheckBox *exitCheck() const { return m_exit; }

private:
    UpdateDownloader *m_downloader;
    QLabel *m_text;
    QCheckBox *m_exit;
};

} // namespace

WebUpdateWizard::WebUpdateWizard(const Manifest &manifest, const UpdateConfig &config,
                                 QWidget *parent)
    : QWizard(parent), m_downloader(new UpdateDownloader(config, manifest.download, this)) {
    setObjectName(QStringLiteral("WebUpdateWizard"));
    // The same caption in every language.
    setWindowTitle(QStringLiteral("New version available"));
    // One bold 13-pixel Arial font, set on the wizard so the pages and their widgets inherit it.
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(13);
    f.setBold(true);
    setFont(f);
    setOption(QWizard::NoBackButtonOnStartPage);
    setOption(QWizard::NoBackButtonOnLastPage);

    setPage(NotesPageId, new NotesPage(manifest, config));
    setPage(DownloadPageId, new DownloadPage(manifest, m_downloader));
    auto *finish = new FinishPage(manifest, m_downloader);
    // The box belongs to the finish page, which the wizard owns; keeping the pointer lets
    // exitRequested() read it after the wizard has closed.
    m_exitCheck = finish->exitCheck();
    setPage(FinishPageId, finish);
}

WebUpdateWizard::~WebUpdateWizard() = default;

QString WebUpdateWizard::installerPath() const {
    // Empty unless the download succeeded. discard() clears the success flag, so a wizard
    // cancelled after a verified download reports no installer.
    return m_downloader->succeeded() ? m_downloader->filePath() : QString();
}

bool WebUpdateWizard::exitRequested() const {
    return m_exitCheck->isChecked();
}

void WebUpdateWizard::reject() {
    // The download is stopped before its folder is removed, and both happen before the dialog
    // closes.
    m_downloader->cancel();
    m_downloader->discard();
    QWizard::reject();
}
