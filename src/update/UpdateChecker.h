// Asks the maker's server whether a newer version exists: fetches the control
// file and its signature, verifies them, remembers the serial and logs each step.
#pragma once

#include "update/Manifest.h"
#include "update/UpdateConfig.h"

#include <QDeadlineTimer>
#include <QObject>

class GuardedFetch;
class QNetworkAccessManager;

struct CheckOutcome {
    // Interrupted: the wait ended before the answer came, because the program
    // is ending; nothing is to be shown.
    enum Kind { Newer, UpToDate, Failed, Interrupted };
    Kind kind = Failed;
    Manifest manifest; // filled for Newer and UpToDate
    UpdateError error; // filled for Failed
};

class UpdateChecker : public QObject {
    Q_OBJECT
public:
    explicit UpdateChecker(UpdateConfig config, QObject *parent = nullptr);
    ~UpdateChecker() override;

    // The whole check, both fetches together, ends within the configuration's
    // checkDeadlineMs of this call.
    void start();
    bool isDone() const { return m_done; }
    const CheckOutcome &outcome() const { return m_outcome; }

signals:
    void finished();

private:
    void onControlFetched();
    void onSignatureFetched();
    void done(CheckOutcome outcome);

    UpdateConfig m_config;
    QNetworkAccessManager *m_nam;
    GuardedFetch *m_control = nullptr;
    GuardedFetch *m_signature = nullptr;
    QDeadlineTimer m_deadline;
    bool m_done = false;
    CheckOutcome m_outcome;
};

// Runs a check in a local event loop and returns its outcome. The program stays
// in use meanwhile: timers, the network and the user's input are all served, so
// the caller must expect anything the user can do, the program's end included
// (the outcome is then Interrupted).
CheckOutcome checkForUpdate(const UpdateConfig &config);
