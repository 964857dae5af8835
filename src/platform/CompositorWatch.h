// Whether a compositing manager blends the windows of the display, and when
// that changes while the program runs (one starts, or the one there ends).
#pragma once

#include <QObject>
#include <memory>

class CompositorWatch : public QObject {
    Q_OBJECT
public:
    explicit CompositorWatch(QObject *parent = nullptr);
    ~CompositorWatch() override;

    bool active() const { return m_active; }

signals:
    void activeChanged(bool active);

private:
    void setActive(bool active) {
        if (active == m_active)
            return;
        m_active = active;
        emit activeChanged(active);
    }

    struct Private;
    std::unique_ptr<Private> d;
    bool m_active = false;
};
