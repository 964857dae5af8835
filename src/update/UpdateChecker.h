// Asks the maker's server whether a newer version exists: fetches the control
// file and its signature, verifies them, remembers the serial and logs each step.
#pragma once

#include "update/Manifest.h"
#include "update/UpdateConfig.h"

#include <QObject>

class GuardedFetch;
class QNetworkAccessManager;

struct CheckOutcome {
    enum Kind { Newer, UpToDate, Failed };
    Kind kind = Failed;
    Manifest manifest; // filled for Newer and UpToDate
    UpdateError error; // filled for Failed
};

class UpdateChecker : public QObject {
    Q_OBJECT
public:
    explicit UpdateChecker(UpdateConfig config, QObject *parent = nullptr);
    ~UpdateChecker() override;

    void start();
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
    CheckOutcome m_outcome;
};

// Runs a check in a local event loop that keeps timers and network going but
// holds back user input, and returns its outcome.
CheckOutcome checkForUpdate(const UpdateConfig &config);
