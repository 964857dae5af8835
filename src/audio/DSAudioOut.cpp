// DSAudioOut keeps the state its users see (status, progress) on its own
// thread; only commands cross to the worker, and only tagged reports come back.
#include "audio/DSAudioOut.h"

#include "audio/AudioInput.h"
#include "audio/PlaybackWorker.h"

#include <QDeadlineTimer>
#include <QThread>

#include <atomic>
#include <utility>

namespace {
std::atomic<int> g_workersStillEnding{0};
} // namespace

int DSAudioOut::workersStillEnding() {
    return g_workersStillEnding.load();
}

DSAudioOut::DSAudioOut(QObject *parent) : QObject(parent) {}

DSAudioOut::~DSAudioOut() {
    Stop(false);
}

void DSAudioOut::setInput(AudioInput *input) {
    m_input = input;
    if (!input)
        m_progress = 0;
}

void DSAudioOut::Run() {
    if (m_status != Idle)
        throw AudioError(QStringLiteral("The audio output is busy"));
    if (!m_input)
        throw AudioError(QStringLiteral("The audio output has no input"));

    ++m_run;
    m_progress = 0;
    m_progressReported = false;
    m_stopping = false;
    m_thread = new QThread;
    m_thread->setObjectName(QStringLiteral("DSAudioOut"));
    std::vector<PlaybackWorker::Source> sources{{m_input->fileName(), m_input->formatWhitelist()}};
    if (m_fallback)
        sources.push_back({m_fallback->fileName(), m_fallback->formatWhitelist()});
    m_worker = new PlaybackWorker(m_run, std::move(sources), m_ringOptions);
    m_worker->moveToThread(m_thread);
    connect(
        m_thread, &QThread::finished, m_worker, [worker = m_worker] { worker->markThreadEnded(); },
        Qt::DirectConnection);
    connect(m_thread, &QThread::started, m_worker, &PlaybackWorker::start);
    connect(
        m_worker, &PlaybackWorker::opened, this,
        [this](quint64 run, int totalSeconds) {
            if (run == m_run)
                emit opened(totalSeconds);
        },
        Qt::QueuedConnection);
    connect(m_worker, &PlaybackWorker::progressed, this, &DSAudioOut::workerProgressed,
            Qt::QueuedConnection);
    connect(m_worker, &PlaybackWorker::finished, this, &DSAudioOut::workerFinished,
            Qt::QueuedConnection);
    m_status = Playing;
    m_thread->start();
}

void DSAudioOut::Stop(bool async) {
    if (m_status == Idle || !m_thread)
        return;
    if (async) {
        if (!m_stopping) {
            m_stopping = true;
            QMetaObject::invokeMethod(m_worker, &PlaybackWorker::stop, Qt::QueuedConnection);
        }
        return;
    }
    ++m_run; // whatever the stopped run still has on its way is now stale
    // The flag is seen by the worker's next feed even when its queue is not
    // served (the program's end); the queued call makes the stop prompt.
    m_worker->requestStop();
    QMetaObject::invokeMethod(m_worker, &PlaybackWorker::stop, Qt::QueuedConnection);
    releaseWorker();
    m_status = Idle;
}

void DSAudioOut::Pause() {
    if (m_status != Playing)
        return;
    m_status = Paused;
    QMetaObject::invokeMethod(m_worker, &PlaybackWorker::pause, Qt::QueuedConnection);
}

void DSAudioOut::Resume() {
    if (m_status != Paused)
        return;
    m_status = Playing;
    QMetaObject::invokeMethod(m_worker, &PlaybackWorker::resume, Qt::QueuedConnection);
}

void DSAudioOut::Jump(int offset) {
    if (m_status != Playing || m_stopping)
        return;
    QMetaObject::invokeMethod(
        m_worker, [worker = m_worker, offset] { worker->jump(offset); }, Qt::QueuedConnection);
}

int DSAudioOut::progress() const {
    return m_input ? m_progress : 0;
}

void DSAudioOut::workerProgressed(quint64 run, int percent) {
    // A run's first report always goes out, 0 included: whoever shows the
    // progress still shows where the previous run ended.
    if (run != m_run || (m_progressReported && percent == m_progress))
        return;
    m_progress = percent;
    m_progressReported = true;
    emit progressed(percent);
}

void DSAudioOut::workerFinished(quint64 run) {
    if (run != m_run || !m_thread)
        return;
    releaseWorker();
    m_status = Idle;
    emit done();
}

void DSAudioOut::releaseWorker() {
    QThread *thread = std::exchange(m_thread, nullptr);
    PlaybackWorker *worker = std::exchange(m_worker, nullptr);
    m_stopping = false;
    if (thread->wait(QDeadlineTimer(StopWaitMs))) {
        // Set as the thread ended, before the wait returned.
        [[maybe_unused]] const bool ended = worker->threadEnded();
        Q_ASSERT(ended);
        delete worker;
        delete thread;
        return;
    }
    // Left to end on its own: the worker is deleted on its own thread as that
    // thread ends, the thread object later on this one. Its reports carry a
    // stale run number, or find this object gone.
    ++g_workersStillEnding;
    disconnect(worker, nullptr, this, nullptr);
    connect(
        thread, &QThread::finished, thread,
        [worker] {
            delete worker;
            --g_workersStillEnding;
        },
        Qt::DirectConnection);
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);
}
