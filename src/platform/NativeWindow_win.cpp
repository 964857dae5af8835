#include "platform/NativeWindow.h"

#include <QPointer>
#include <QWidget>

struct NativeWindow::Private {
    QPointer<QWidget> widget;
};

NativeWindow::NativeWindow(QWidget *window) : d(new Private{window}) {}
NativeWindow::~NativeWindow() = default;

bool NativeWindow::isFor(const QWidget *window) const {
    return d->widget == window;
}

void NativeWindow::setShape(const QRegion &region, Change) {
    if (region.isEmpty())
        d->widget->clearMask();
    else
        d->widget->setMask(region);
}

// A see-through window of Windows lets a press through wherever it is fully
// transparent: it needs no input shape of its own.
void NativeWindow::setInputShape(const QRegion &, Change) {
    d->widget->clearMask();
}

void NativeWindow::resetInputShape() {}
void NativeWindow::keepContents() {}

QRegion NativeWindow::shape(bool) const {
    return d->widget->mask();
}

// A layered window's pixels go through the toolkit's backing store only.
bool NativeWindow::put(const QImage &, const QRect &, const QPoint &) {
    return false;
}
